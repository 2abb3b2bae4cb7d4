#include "catalogue.h"

// Cards in number order; for each, the upright texts then the reversed ones, past to future.
const std::array<CatalogueEntry, 22> catalogue = {{
    {u"THE FOOL", u"Spade",
     {u"A new beginning was made. A leap of faith, taken with an open heart. Spontaneity. "
        u"Innocence.",
      u"A new beginning is at hand. Taking a leap of faith with an open heart. Spontaneity. "
        u"Trust in the road ahead.",
      u"A new beginning will come. One will take a leap of faith with an open heart. "
        u"Spontaneity. Trust in the unknown."},
     {u"Recklessness and folly. "
        u"A leap was taken without looking, or fear held one back when it was time to begin.",
      u"Recklessness, folly. "
        u"Leaping without looking, or hesitating at the edge, too afraid to begin.",
      u"Beware of recklessness and folly. Look before leaping. "
        u"Hesitation may keep a new beginning from ever starting."}},

    {u"THE MAGICIAN", u"Diamond",
     {u"The beginning of the mastery of forces from beyond. "
        u"One who has been the catalyst of change. Will. "
        u"The ability to manifest desires using the forces from above.",
      u"One who is beginning to master the forces from beyond. A catalyst of change. Will. "
        u"Having the ability to manifest one's desires using the forces from above.",
      u"To master the forces from beyond. To create change. Will. "
        u"One who will be able to manifest their desires using the forces from above."},
     {u"Indecision, a weak will. Power has been used for destructive ends.",
      u"Indecisiveness and weak will. Using power for destructive ends.",
      u"Indecision, will proving to be weak. Beware of using power for destructive ends."}},

    {u"THE HIGH PRIESTESS", u"Club",
     {u"Past influences that may still be hidden. "
        u"A woman of a man\u2019s dreams, or a woman who has become her own ideal. Intuition.",
      u"Hidden influences at work. "
        u"The woman of a man\u2019s dreams, or the woman who has become her own ideal. "
        u"Intuition.",
      u"Watch out for hidden influences. "
        u"A woman of a man\u2019s dreams, or the woman who is becoming her own ideal. "
        u"Intuition."},
     {u"Conceit and shallowness. A superficial situation where all had been known. "
        u"Nothing was hidden.",
      u"Conceit. Shallowness. Situation is superficial. Nothing is hidden.",
      u"Beware of Conceit or shallowness. Situation shall become superficial. "
        u"Nothing will be hidden."}},

    {u"THE EMPRESS", u"Heart",
     {u"Fertility and abundance. One who nurtured others and was cared for in return. "
        u"A time when much was created and grew.",
      u"Fertility. Abundance. One who is nurturing and being nurtured. "
        u"Creation is growing and bearing fruit.",
      u"Fertility and abundance to come. One who will nurture and be cared for. "
        u"What is planted now will grow and bear fruit."},
     {u"Dependence on others. Care that smothered rather than nurtured. A creative block. "
        u"Nothing new was born.",
      u"Dependence. Smothering care. A creative block. Nothing is growing.",
      u"Beware of dependence on others, and of smothering those in one's care. "
        u"A creative block will need patience."}},

    {u"THE EMPEROR", u"suit",
     {u"Authority and structure. A father figure who ruled with a steady hand. "
        u"Order was built and stability was won.",
      u"Authority. Structure. A father figure ruling with a steady hand. "
        u"Order and stability are being established.",
      u"Authority and structure to come. A father figure will rule with a steady hand. "
        u"Order and stability shall be built."},
     {u"Tyranny and rigidity. Authority was abused, or control was lost. "
        u"Rules that served no one.",
      u"Tyranny. Rigidity. Authority being abused, or control slipping away. "
        u"Rules that serve no one.",
      u"Beware of tyranny and rigidity. Authority may be abused, or control lost. "
        u"Rules will serve no one."}},

    {u"THE HIEROPHANT", u"suit",
     {u"Tradition and convention. A teacher who passed on old wisdom. "
        u"Guidance was found within an institution or a faith.",
      u"Tradition. Convention. A teacher passing on old wisdom. "
        u"Seeking guidance within an institution or a faith.",
      u"Tradition and convention will guide. A teacher shall pass on old wisdom. "
        u"Seek counsel within an institution or a faith."},
     {u"Rebellion against convention, or blind obedience to it. Empty ritual. "
        u"Teachings were followed without understanding.",
      u"Rebellion, or blind obedience. Empty ritual. "
        u"Dogma is taking the place of understanding.",
      u"Beware of dogma and empty ritual. Rules will be followed without understanding. "
        u"Question what is taught."}},

    {u"THE LOVERS", u"suit",
     {u"Love and union. Two who were drawn together in harmony. "
        u"An important choice was made from the heart.",
      u"Love. Union. Two are drawn together in harmony. "
        u"Facing an important choice of the heart.",
      u"Love and union to come. Two will be drawn together in harmony. "
        u"An important choice of the heart lies ahead."},
     {u"Disharmony and separation. A union that fell apart. "
        u"A choice was made badly, or not made at all.",
      u"Disharmony. Separation. A union falling apart. Avoiding a choice, or choosing badly.",
      u"Beware of disharmony and separation. A union may fall apart. "
        u"A wrong choice will bring regret."}},

    {u"THE CHARIOT", u"suit",
     {u"Victory through will. Opposing forces were held in check. "
        u"Determination carried one forward to triumph.",
      u"Victory through will. Holding opposing forces in check. "
        u"Determination is carrying one forward.",
      u"Victory through will is coming. Opposing forces shall be mastered. "
        u"Determination will carry one to triumph."},
     {u"Defeat. Control was lost. "
        u"Opposing forces pulled in different directions, and the journey stalled.",
      u"Defeat. Loss of control. Opposing forces pulling in different directions. "
        u"No clear road.",
      u"Beware of losing control. Opposing forces will pull in different directions. "
        u"Without direction, defeat."}},

    {u"STRENGTH", u"suit",
     {u"Inner strength. Courage was shown with gentleness. "
        u"The wild beast was tamed by compassion, not by force.",
      u"Inner strength. Courage shown with gentleness. "
        u"Taming the wild beast with compassion, not with force.",
      u"Inner strength will be found. Courage shall be shown with gentleness. "
        u"Compassion, not force, will tame the beast."},
     {u"Weakness and doubt. Courage failed. Raw feeling ruled, and the beast within ran wild.",
      u"Weakness. Doubt. Courage is failing. "
        u"Raw feeling rules, and the beast within runs wild.",
      u"Beware of weakness and doubt. Courage may fail. "
        u"Do not let raw feeling rule the beast within."}},

    {u"HERMIT", u"suit",
     {u"Introspection. A time of solitude and soul searching. "
        u"A lamp of inner guidance lit the way.",
      u"Introspection. Solitude. Searching the soul. "
        u"A lamp of inner guidance is lighting the way.",
      u"Introspection to come. Seek solitude and search the soul. "
        u"A lamp of inner guidance will light the way."},
     {u"Isolation and loneliness. One withdrew too far from others. "
        u"Counsel was refused, and the lamp went dark.",
      u"Isolation. Loneliness. Withdrawing too far from others. Refusing counsel. "
        u"The lamp is dark.",
      u"Beware of isolation and loneliness. Do not withdraw too far from others. "
        u"Without counsel, the lamp will go dark."}},

    {u"THE WHEEL OF FORTUNE", u"suit",
     {u"The wheel turned. A turning point. "
        u"Fate brought good fortune, and one cycle gave way to the next.",
      u"The wheel is turning. A turning point. "
        u"Fate is bringing good fortune as one cycle gives way to the next.",
      u"The wheel will turn. A turning point lies ahead. "
        u"Fate shall bring good fortune, and a new cycle will begin."},
     {u"Bad luck. The wheel turned against one. "
        u"Change was resisted, and the same mistakes came round again.",
      u"Bad luck. The wheel turning against one. "
        u"Resisting change, and repeating the same mistakes.",
      u"Beware of bad luck. The wheel may turn against one. "
        u"If change is resisted, the same mistakes will come round again."}},

    {u"JUSTICE", u"suit",
     {u"Justice was done. Fairness and truth prevailed. What had been sown was reaped. "
        u"Cause and effect.",
      u"Justice. Fairness and truth. Reaping what has been sown. Cause and effect. "
        u"A balanced judgment.",
      u"Justice will be done. Fairness and truth shall prevail. "
        u"What is sown now will be reaped. Cause and effect."},
     {u"Injustice. Dishonesty. One escaped the consequences, or bore those of another. "
        u"The scales were tipped.",
      u"Injustice. Dishonesty. Escaping the consequences of one's acts. "
        u"The scales are tipped.",
      u"Beware of injustice and dishonesty. Consequences cannot be escaped forever. "
        u"The scales will be tipped."}},

    {u"THE HANGED MAN", u"suit",
     {u"Surrender. A pause. Letting go brought a new perspective. "
        u"A sacrifice was made for something greater.",
      u"Surrender. A pause. Letting go and seeing the world from a new perspective. "
        u"A sacrifice for something greater.",
      u"Surrender to come. A pause. Letting go will bring a new perspective. "
        u"A sacrifice shall be made for something greater."},
     {u"Stalling. One refused to let go. "
        u"A needless sacrifice was made, and nothing was learned from it.",
      u"Stalling. Refusing to let go. Making needless sacrifices. "
        u"Clinging to the old way of seeing.",
      u"Beware of stalling and clinging to the old view. "
        u"If one will not let go, the sacrifice will be in vain."}},

    {u"DEATH", u"suit",
     {u"An ending. One chapter closed so that another could begin. Transformation. "
        u"The old was cleared away.",
      u"An ending. One chapter closing so another can begin. Transformation. "
        u"Clearing away the old.",
      u"An ending will come. One chapter shall close so another can begin. Transformation. "
        u"The old will be cleared away."},
     {u"Stagnation. Change was resisted. "
        u"An ending was feared and put off, and nothing new could begin.",
      u"Stagnation. Resisting change. Fearing an ending and putting it off. "
        u"Nothing new can begin.",
      u"Beware of stagnation. Do not resist necessary change. "
        u"An ending put off will only bring decay."}},

    {u"TEMPERANCE", u"suit",
     {u"Balance and moderation. Opposites were blended with patience. "
        u"The middle way was found.",
      u"Balance. Moderation. Blending opposites with patience. Walking the middle way.",
      u"Balance and moderation to come. Opposites will be blended with patience. "
        u"Find the middle way."},
     {u"Imbalance and excess. Patience ran out. "
        u"Opposites clashed, and the middle way was lost.",
      u"Imbalance. Excess. Impatience. Opposites are clashing. The middle way is lost.",
      u"Beware of imbalance and excess. Impatience will spoil the mixture. "
        u"Do not lose the middle way."}},

    {u"DEVIL", u"suit",
     {u"Bondage. One was chained by temptation and material desire. "
        u"Chains that were chosen, and could have been cast off.",
      u"Bondage. Chained by temptation and material desire. "
        u"Chains that are chosen, and can be cast off.",
      u"Beware of bondage. Temptation and material desire will forge chains. "
        u"Remember that chains can be cast off."},
     {u"Release. The chains were broken. "
        u"One broke free of temptation and reclaimed lost power.",
      u"Release. Breaking the chains. Turning away from temptation and reclaiming lost power.",
      u"Release to come. The chains will be broken. "
        u"One shall break free of temptation and reclaim lost power."}},

    {u"THE TOWER", u"suit",
     {u"Sudden upheaval. What was built on false ground fell. A flash of revelation. "
        u"The old order was overthrown.",
      u"Sudden upheaval. What is built on false ground is falling. A flash of revelation. "
        u"The old order overthrown.",
      u"Sudden upheaval ahead. What stands on false ground will fall. A flash of revelation. "
        u"Brace for it!"},
     {u"Disaster averted, but only just. Needed change was resisted. "
        u"The cracks were covered over, not mended.",
      u"Disaster averted for now. Resisting needed change. "
        u"Covering the cracks rather than mending them.",
      u"Beware of resisting needed change. "
        u"Disaster may be averted for a while, but covered cracks will widen."}},

    {u"THE STAR", u"suit",
     {u"Hope. After the storm, renewal came. Faith was restored and the wounds began to heal. "
        u"Serenity.",
      u"Hope. Renewal after the storm. Faith is restored and wounds are healing. Serenity. "
        u"Inspiration.",
      u"Hope. Renewal will follow the storm. Faith shall be restored and wounds will heal. "
        u"Serenity."},
     {u"Despair. Faith was lost. Hope faded, and the light of the star could not be seen.",
      u"Despair. Lost faith. Hope fading. Discouragement. The light of the star is hidden.",
      u"Beware of despair and lost faith. Hope may fade. "
        u"The light of the star will seem hidden."}},

    {u"THE MOON", u"suit",
     {u"Illusion and fear. Things were not what they seemed. "
        u"Dreams and the unconscious stirred. A path walked by moonlight.",
      u"Illusion. Fear. Things are not what they seem. "
        u"Dreams and the unconscious are stirring. Walking by moonlight.",
      u"Watch for illusion and fear. Things will not be what they seem. "
        u"Dreams and the unconscious shall speak."},
     {u"Confusion lifted. A deception was uncovered. "
        u"Fears were faced, and the shadows lost their power.",
      u"Confusion lifting. Deception being uncovered. Facing fears. "
        u"The shadows are losing their power.",
      u"Confusion will lift. A deception shall be uncovered. "
        u"Fears will be faced, and the shadows will lose their power."}},

    {u"THE SUN", u"suit",
     {u"Joy and success. Days of warmth and vitality. "
        u"All that was done was blessed by the light of the sun.",
      u"Joy. Success. Warmth and vitality. "
        u"All that is done is blessed by the light of the sun.",
      u"Joy and success ahead. Warmth and vitality will return. "
        u"All shall be blessed by the light of the sun!"},
     {u"Joy was clouded. Success was delayed, or spoiled by pride. "
        u"The light of the sun was dimmed.",
      u"Clouded joy. Success delayed, or spoiled by pride. Low vitality. "
        u"The light of the sun is dimmed.",
      u"Beware of pride spoiling success. Joy may be clouded for a time. "
        u"The light of the sun will be dimmed."}},

    {u"JUDGMENT", u"suit",
     {u"Rebirth. A reckoning. A calling was heard and answered. "
        u"The past was judged and set aside.",
      u"Rebirth. A reckoning. A calling is heard and answered. "
        u"Judging the past and rising from it.",
      u"Rebirth. A reckoning will come. A calling shall be heard. "
        u"Answer it, and rise from the past."},
     {u"The call was refused. Doubt and harsh judgment of oneself. "
        u"The lessons of the past went unlearned.",
      u"Refusing the call. Doubt and harsh judgment of oneself. "
        u"The lessons of the past remain unlearned.",
      u"Beware of refusing the call. Doubt and harsh judgment of oneself will hold one back. "
        u"Learn from the past."}},

    {u"WORLD", u"suit",
     {u"Completion. Fulfilment. A journey came to its end, and its goal was reached. "
        u"All was made whole.",
      u"Completion. Fulfilment. A journey is reaching its end. "
        u"The goal is reached and all is whole.",
      u"Completion and fulfilment to come. The journey will reach its end. "
        u"The goal shall be reached, and all made whole."},
     {u"Incompletion. A journey was left unfinished. "
        u"Shortcuts were taken, and closure never came.",
      u"Incompletion. A journey left unfinished. Taking shortcuts. "
        u"No closure, and delays at every turn.",
      u"Beware of leaving the journey unfinished. Shortcuts will lead back to the start. "
        u"Closure shall be delayed."}},
}};
