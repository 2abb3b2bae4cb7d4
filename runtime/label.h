#pragma once

#include <QLabel>

#include <string>

// A label: shows Caption as plain text, with no access key and no markup.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    std::u16string Caption() const;
    void setCaption(const std::u16string& caption);
};
