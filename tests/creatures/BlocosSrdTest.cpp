// Every catalogue creature that has a printed stat block, built through the creature
// calculator at its catalogue defaults on the real rules database, against the printed
// armour class (touch, flat-footed), saves and full attack (tests/creatures/dados/
// blocos-srd.tsv, written by tools/importer/stat_blocks.py). Each difference must stand in
// the list below with its reason, and a listed one that no longer shows fails too, so the
// list only ever holds what is still true.
#include "BancoMemoria.h"
#include "Beneficios.h"
#include "CalculadoraBestiario.h"
#include "CopiaBancoRegras.h"
#include "PainelBestiario.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "TextoPaginaCriatura.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// These values index the printed and built arrays, the counters and the names below, so their
// order has to match in all of them. The first six also follow the order of the data file's
// columns. The attacks must stay last before the count, because the reader copies the plain
// columns in a loop that stops at kBlocoAtaques and treats the routine on its own.
enum ValorBloco { kBlocoCA, kBlocoToque, kBlocoSurpresa, kBlocoFortitude, kBlocoReflexos, kBlocoVontade, kBlocoAtaques, kValoresBloco };
// More than labels for messages: an entry in the list of differences is found by comparing its
// value text with these names exactly, so renaming one here means renaming it in the list.
const char *const kNomesValorBloco[kValoresBloco] = {"armour class", "touch", "flat-footed", "fortitude",
                                                     "reflex",       "will",  "attacks"};

using ValoresBloco = std::array<QString, kValoresBloco>;

// One row of the data file. The id links it to the built values, and the name links it to the list
// of differences. Values are kept as text and compared as text, so both sides have to be brought
// to the same form, such as +6 for a save, before they meet.
struct BlocoSrd {
    QString nome;
    qint64 id = 0;
    ValoresBloco impresso;   // "-": the block prints none
    // Set when the printed routine ended in an ellipsis, which tells the comparison to look at as
    // many of our attacks as the block shows and no further.
    bool ataquesParciais = false;
};

// Why a built value may differ from the printed one.
enum class PorqueDiferenca {
    Regra,      // our rules give it otherwise (the rule named)
    ErroSrd,    // the printed figure is wrong (printed and computed, and why)
    Catalogo,   // the catalogue cannot hold the creature's rule (the column named)
    Pendente,   // what still has to be built (named)
};

// Creature and value together are the key, so a creature that differs in three values needs three
// entries. The name must be spelled as in the data file, down to a missing blank after a comma as
// in Titan,Elder. The reason and its kind are there for the reader: the comparison looks at
// neither, and an entry excuses its value whatever figure was built.
struct DiferencaBloco {
    const char *criatura;
    const char *valor;
    PorqueDiferenca porque;
    const char *razao;
};

// Reasons shared by several creatures.

constexpr const char *kInercial =
    "its +4 armour bonus is the inertial armour power it keeps up, not a worn armour or a bonus of its race "
    "(monstro_item, CA_BON)";
// Used by entries still marked Pendente. Once the builder accounts for such items and the figure
// agrees with the printed one, the comparison reports the entry as stale, which is the signal to
// delete it.
constexpr const char *kItensMagicos =
    "worn items other than armour and shields (bracers of armour, rings of protection, cloaks of resistance) "
    "are not among the builder's arguments";
constexpr const char *kEpicoSalva =
    "an epic creature's saves count epic feats and bonuses the catalogue has no row for yet (the epic feats' "
    "benefits beyond the ones it reads)";
constexpr const char *kSemAtaque =
    "an attack of the printed routine without damage dice (eye rays, a rope) is not among the creature's "
    "attack rows (monstro_atq)";
// With the -5 counted, 10 - 1 + 14 - 5 gives 18 and the touch value is 10 - 1 - 5 = 4. The
// flat-footed value is 18 as well, because losing Dexterity takes away a bonus and not a penalty,
// so all three values are listed.
constexpr const char *kRainhaSemDestreza =
    "printed 23 (10, size -1, natural +14), touch 9 and flat-footed 23, computed 18, 4 and 18: a creature with no "
    "Dexterity score counts -5 in its armour class, as the shrieker's and the udoroot's blocks count it and the "
    "queen's own initiative -5 does; her armour class leaves it out";
// Shared by the armour class and touch entries. The flat-footed value needs none, since a
// Dexterity bonus does not count there whether the armour caps it or not.
constexpr const char *kMumiaDestreza =
    "printed 30 and touch 11, computed 29 and 10: the block counts Dexterity +1 through its +2 half-plate, whose "
    "maximum Dexterity bonus is +0 (the titan's block caps its Dexterity +1 the same way)";
// Holds for routines where the builder's single rule cannot agree with blocks that disagree among
// themselves. Adding a penalty to the builder would clear the entries using this text but bring
// new differences for the creatures named as printed without one.
constexpr const char *kDuasArmas =
    "the builder applies no two-weapon or multiweapon fighting penalty to weapons used together: the printed "
    "blocks take one off the drider's daggers and the xill's short swords and longbows but none off the "
    "marilith's, the ettin's, the hecatoncheires's or the chain devil's weapons, so no one rule gives both";
constexpr const char *kEpicoAtaque =
    "an epic creature's attack counts epic feats, abilities or magic weapons the catalogue has no row or benefit for yet";
constexpr const char *kSecundariaArma =
    "a weapon used as a secondary attack beside a natural one is stored primary (monstro_atq BASE of a weapon row)";

// Entries are found by creature and value, so their order does not matter, but a pair may stand
// here once only: the search keeps the last match, and an earlier duplicate would stay unused and
// be reported as stale. When the builder or the data changes, the failing test prints ready-made
// lines for new differences and names the entries to remove. A new entry should show the printed
// and computed figures with the sum behind the computed one, so that the next reader can check it
// without the book.
const std::vector<DiferencaBloco> kDiferencasBlocos = {
    {"Formian Queen", "armour class", PorqueDiferenca::ErroSrd, kRainhaSemDestreza},
    {"Formian Queen", "touch", PorqueDiferenca::ErroSrd, kRainhaSemDestreza},
    {"Formian Queen", "flat-footed", PorqueDiferenca::ErroSrd, kRainhaSemDestreza},
    {"Shark, Huge", "will", PorqueDiferenca::ErroSrd,
        "printed +4, computed +6: poor Will +3 at 10 hit dice, Wisdom +1 and Iron Will +2 (the block leaves "
        "out its own feat)"},
    {"Snake, Huge Viper", "flat-footed", PorqueDiferenca::ErroSrd,
        "printed 15, computed 13: armour class 15 (size -2, Dexterity +2, natural +5) less Dexterity +2"},
    {"Belker", "attacks", PorqueDiferenca::ErroSrd,
        "printed bite and claws +4, computed +7: base attack +5, size -1 and Dexterity +5 with Weapon "
        "Finesse, as its wings' +9 count them, and with Multiattack a secondary attack takes -2, not -5"},
    {"Bralani", "attacks", PorqueDiferenca::ErroSrd,
        "printed scimitar 1d6+4, computed 1d6+5: Strength 18 gives +4 and the +1 holy scimitar its +1 (the block leaves "
        "out the enhancement it gives its bow)"},
    {"Babau", "attacks", PorqueDiferenca::ErroSrd,
        "printed bite +7, computed +10: base attack +7 and Strength +5, as its claws' +12 count them, and "
        "with Multiattack a secondary attack takes -2, not -5"},
    {"Balor", "attacks", PorqueDiferenca::Regra,
        "the longsword and the whip are used together: the builder applies no two-weapon penalty (-2 printed) "
        "and gives the whip iterative attacks; the damage difference is not traced yet"},
    {"Megaraptor", "fortitude", PorqueDiferenca::ErroSrd,
        "printed +10, computed +11: good Fortitude +6 at 8 hit dice and Constitution 21 (+5, as its hit "
        "points count it); the block has no Great Fortitude"},
    {"Drider", "attacks", PorqueDiferenca::Regra, kDuasArmas},
    {"Formian Myrmarch", "attacks", PorqueDiferenca::ErroSrd,
        "printed javelin +15/+10, computed +15/+10/+5: base attack +12 gives +12/+7/+2, a third attack"},
    {"Ghast", "touch", PorqueDiferenca::ErroSrd,
        "printed 12, computed 13: 10 and Dexterity +3 (its armour class 17 and flat-footed 14 count the +3)"},
    {"Frost Giant Jarl, 8th-Level Blackguard", "attacks", PorqueDiferenca::ErroSrd,
        "printed rock +18, computed +19: base attack +18, size -1, Dexterity +1 and Rock Throwing's +1 racial bonus "
        "(the block leaves out the racial bonus the other giants' blocks count)"},
    {"Stone Giant", "attacks", PorqueDiferenca::ErroSrd,
        "printed rock +11, computed +12: base attack +10, size -1, Dexterity +2 and Rock Throwing's +1 racial bonus "
        "(the block leaves out the racial bonus the other giants' blocks count)"},
    {"Girallon", "flat-footed", PorqueDiferenca::ErroSrd,
        "printed 15, computed 13: armour class 16 (size -1, Dexterity +3, natural +4) less Dexterity +3"},
    {"Ten-Headed Hydra", "will", PorqueDiferenca::ErroSrd,
        "printed +3, computed +5: poor Will +3 at 10 hit dice, Wisdom +0 and Iron Will +2 (the block leaves "
        "out its own feat, which the nine- and eleven-headed hydras' +5 count)"},
    {"Aboleth Mage, 10th-Level Wizard", "fortitude", PorqueDiferenca::ErroSrd,
        "printed +15, computed +14: poor Fortitude +2 at 8 aberration dice and the wizard's +3, Constitution "
        "+7 and Great Fortitude +2"},
    {"Aboleth Mage, 10th-Level Wizard", "will", PorqueDiferenca::ErroSrd,
        "printed +15, computed +16: good Will +6 at 8 aberration dice and the wizard's +7 and Wisdom +3"},
    {"Athach", "attacks", PorqueDiferenca::Regra,
        "the three morningstars and the three rocks are used together: the builder applies no multiweapon penalty "
        "(-4 printed) and gives the other morningstars iterative attacks"},
    {"Werebear, Human Form", "attacks", PorqueDiferenca::Catalogo,
        "the throwing axe is a melee weapon that can be thrown (item BASE CC): an attack row has no mark that "
        "it is thrown, so it takes Strength +1 to hit; the printed block throws it with Dexterity +0 (+5)"},
    {"Werebear, Hybrid Form", "attacks", PorqueDiferenca::ErroSrd,
        "printed greataxe +9, computed +8: base attack +5, size -1, Strength +9 and -5 for a weapon swung as a "
        "secondary attack beside the primary claw (half Strength, as printed); the block takes off 2 for the Medium "
        "axe in Large hands, as its single attack +11 does, and 2 as if Multiattack served a weapon, which it does "
        "not, while the other Medium weapons in Large hands (the myrmarch's, the noble salamander's, the "
        "mercane's) are printed without the size penalty"},
    {"Wererat, Dire Rat Form", "attacks", PorqueDiferenca::ErroSrd,
        "printed +6, computed +5: base attack +1, size +1 and Dexterity +3 with Weapon Finesse; the wererat "
        "has no Weapon Focus (its grapple -2 counts the same base attack and size)"},
    {"Hill Giant Dire Wereboar Giant Form", "attacks", PorqueDiferenca::ErroSrd,
        "printed greatclub +21/+16 and rock +12, computed +21/+16/+11 and +13: base attack +14 (+9 of the "
        "giant's 12 dice, +5 of the dire boar's 7) gives a third attack, and the rock counts base attack +14, "
        "size -1, Dexterity -1 and Rock Throwing's +1 racial bonus, which the block leaves out"},
    {"Hill Giant Dire Wereboar Hybrid Boar Form", "attacks", PorqueDiferenca::ErroSrd,
        "printed greatclub +29, computed +29/+24/+19: base attack +14 gives a weapon its iterative attacks "
        "beside the gore, a secondary natural attack"},
    {"Mummy Lord, 10th-Level Cleric", "armour class", PorqueDiferenca::ErroSrd, kMumiaDestreza},
    {"Mummy Lord, 10th-Level Cleric", "touch", PorqueDiferenca::ErroSrd, kMumiaDestreza},
    {"Mimic", "flat-footed", PorqueDiferenca::ErroSrd,
        "printed 15, computed 14: armour class 15 (size -1, Dexterity +1, natural +5) less Dexterity +1"},
    {"Mohrg", "flat-footed", PorqueDiferenca::ErroSrd,
        "printed 14, computed 19: armour class 23 (Dexterity +4, natural +9) less Dexterity +4"},
    {"Pseudodragon", "attacks", PorqueDiferenca::ErroSrd,
        "printed sting +4 and bite -1, computed +6 and +1: base attack +2, size +2 and Dexterity +2 with Weapon "
        "Finesse (the block leaves out the Tiny size's +2 it counts in its grapple and armour class)"},
    {"Young Adult Red Dragon Skeleton", "will", PorqueDiferenca::ErroSrd,
        "printed +8, computed +11: a skeleton's good Will at 19 hit dice is +11, Wisdom +0 (its Fort +6 and "
        "Ref +7 count the 19 dice; +8 is the Will of 12)"},
    {"Spectre", "flat-footed", PorqueDiferenca::ErroSrd,
        "printed 13, computed 12: armour class 15 (Dexterity +3, deflection +2) less Dexterity +3 (the "
        "deflection stays)"},
    {"Grig", "flat-footed", PorqueDiferenca::ErroSrd,
        "printed 16, computed 14: armour class 18 (size +2, Dexterity +4, natural +2) less Dexterity +4"},
    {"Bat Swarm", "touch", PorqueDiferenca::ErroSrd,
        "printed 14, computed 16: 10, size +4 and Dexterity +2, the whole armour class 16 (it has no natural "
        "armour)"},
    {"Bat Swarm", "flat-footed", PorqueDiferenca::ErroSrd,
        "printed 12, computed 14: 10 and size +4, armour class 16 less Dexterity +2"},
    {"Troll Hunter, 6th-Level Ranger", "attacks", PorqueDiferenca::ErroSrd,
        "printed claw and bite +12 beside the +1 battleaxe, computed +11: base attack +10, size -1, Strength "
        "+7 and secondary -5, as its first routine's bite +11 counts them (the block carries the axe's "
        "enhancement over)"},
    {"Vargouille", "touch", PorqueDiferenca::ErroSrd,
        "printed 11, computed 12: 10, size +1 and Dexterity +1, the whole armour class 12 (it has no natural "
        "armour)"},
    {"Xill", "attacks", PorqueDiferenca::Regra, kDuasArmas},
    {"Kobold Zombie", "attacks", PorqueDiferenca::ErroSrd,
        "printed spear and slam +0 and crossbow +1, computed +1 and +2 as the block's own attack line prints them: "
        "base attack +1, size +1 and Strength -1 (the full attack leaves out the size)"},
    {"Bugbear Zombie", "attacks", PorqueDiferenca::ErroSrd,
        "printed javelin 1d6+2, computed 1d6+3: a thrown weapon deals the whole Strength bonus (Strength 17, "
        "+3, as its morningstar's 1d8+3 counts it)"},
    {"Wyvern Zombie", "armour class", PorqueDiferenca::ErroSrd,
        "printed 20, computed 21: 10, size -1 and natural +12; the block's size is Large (its slam +11 and "
        "grapple +16 count -1 and +4), its armour class counts -2"},
    {"Wyvern Zombie", "touch", PorqueDiferenca::ErroSrd,
        "printed 8, computed 9: 10 and size -1; the block's size is Large, its armour class counts -2"},
    {"Wyvern Zombie", "flat-footed", PorqueDiferenca::ErroSrd,
        "printed 20, computed 21: 10, size -1 and natural +12; the block's size is Large, its armour class "
        "counts -2"},
    {"Monstrous Centipede, Colossal", "armour class", PorqueDiferenca::ErroSrd,
        "printed 20, computed 19: 10, size -8, Dexterity +1 and natural +16; Dexterity 13 gives +1 (as its "
        "Reflex +9 counts it), the block counts +2"},
    {"Monstrous Centipede, Colossal", "touch", PorqueDiferenca::ErroSrd,
        "printed 4, computed 3: 10, size -8 and Dexterity +1; Dexterity 13 gives +1, the block counts +2"},
    {"Monstrous Spider, Huge", "attacks", PorqueDiferenca::ErroSrd,
        "printed +9, computed +8: base attack +6, size -2 and Strength +4; the Huge spider has no feat (its "
        "grapple +18 counts the same base attack and Strength)"},
    {"Xixecal", "reflex", PorqueDiferenca::ErroSrd,
        "printed +47, computed +41: good Reflex +38 at 72 hit dice, Dexterity +1 and Lightning Reflexes +2; "
        "no feat or quality of the block gives the other 6"},
    {"Xixecal", "attacks", PorqueDiferenca::ErroSrd,
        "printed bite and stamp +89, computed +90: base attack +72, size -8, Strength +28, secondary -5, "
        "Weapon Focus +1 and Epic Weapon Focus +2, as its claws' +95 counts them"},
    {"Behemoth Eagle", "will", PorqueDiferenca::ErroSrd,
        "printed +16, computed +18: good Will +12 at 21 hit dice, Wisdom +4 and Iron Will +2 (the block leaves out its own feat)"},
    {"Demilich", "armour class", PorqueDiferenca::Pendente, kItensMagicos},
    {"Demilich", "fortitude", PorqueDiferenca::Pendente, kEpicoSalva},
    {"Demilich", "will", PorqueDiferenca::Pendente, kEpicoSalva},
    {"Demilich", "attacks", PorqueDiferenca::Pendente, kEpicoAtaque},
    {"Air Elemental, Primal", "fortitude", PorqueDiferenca::ErroSrd,
        "printed +42, computed +32: poor Fortitude +21 at 64 hit dice, Constitution +9 and Great Fortitude "
        "+2; no feat or quality of the block gives the other 10"},
    {"Air Elemental, Primal", "attacks", PorqueDiferenca::ErroSrd,
        "printed +57, computed +59: base attack +48, size -8, Dexterity +16 with Weapon Finesse, Weapon Focus "
        "+1 and Epic Prowess taken twice (+2); the block leaves out its Epic Prowess"},
    {"Earth Elemental, Primal", "fortitude", PorqueDiferenca::ErroSrd,
        "printed +46, computed +44: good Fortitude +34 at 64 hit dice and Constitution +10 (the block has no "
        "Great Fortitude)"},
    {"Earth Elemental, Primal", "reflex", PorqueDiferenca::ErroSrd,
        "printed +21, computed +22: poor Reflex +21, Dexterity -1 and Lightning Reflexes +2"},
    {"Earth Elemental, Primal", "attacks", PorqueDiferenca::ErroSrd,
        "printed +57, computed +60: base attack +48, size -8, Strength +16, Weapon Focus +1 and Epic Prowess "
        "taken three times (+3); the block leaves out its Epic Prowess"},
    {"Fire Elemental, Primal", "attacks", PorqueDiferenca::ErroSrd,
        "printed +55, computed +57: base attack +48, size -8, Dexterity +14 with Weapon Finesse, Weapon Focus "
        "+1 and Epic Prowess taken twice (+2); the block leaves out its Epic Prowess"},
    {"Water Elemental, Primal", "fortitude", PorqueDiferenca::ErroSrd,
        "printed +46, computed +44: good Fortitude +34 at 64 hit dice and Constitution +10 (the block has no "
        "Great Fortitude)"},
    {"Water Elemental, Primal", "reflex", PorqueDiferenca::ErroSrd,
        "printed +21, computed +37: poor Reflex +21, Dexterity +14 and Lightning Reflexes +2 (the block "
        "repeats the earth elemental's figure)"},
    {"Water Elemental, Primal", "attacks", PorqueDiferenca::ErroSrd,
        "printed +57, computed +59: base attack +48, size -8, Strength +16, Weapon Focus +1 and Epic Prowess "
        "taken twice (+2); the block leaves out its Epic Prowess"},
    {"Ha-Naga", "attacks", PorqueDiferenca::ErroSrd,
        "printed bite +13, computed +19: base attack +15, size -8, Dexterity +14 with Weapon Finesse and, "
        "with Multiattack, secondary -2, as its sting's +19 counts them"},
    {"Leshay", "attacks", PorqueDiferenca::Pendente, kEpicoAtaque},
    {"Mu Spore", "reflex", PorqueDiferenca::ErroSrd,
        "printed +8, computed +14: poor Reflex +11 at 35 hit dice and Dexterity -3, then Lightning Reflexes +2 and "
        "Epic Reflexes +4 (the block leaves out both of its own feats)"},
    {"Neh-Thalggu (Brain Collector)", "attacks", PorqueDiferenca::ErroSrd,
        "printed bite 4d10+12, computed 4d10: the block gives it no Strength score, so nothing adds to its "
        "damage"},
    {"Ruin Swarm", "reflex", PorqueDiferenca::ErroSrd,
        "printed +34, computed +32: poor Reflex +16 at 50 hit dice and Dexterity +16; the block has no feat"},
    {"Three-Headed Sirrush", "fortitude", PorqueDiferenca::ErroSrd,
        "printed +45, computed +43: good Fortitude +24 at 45 hit dice and Constitution +19; every save is "
        "printed 2 higher, which no feat, item or quality of the block gives"},
    {"Three-Headed Sirrush", "reflex", PorqueDiferenca::ErroSrd,
        "printed +43, computed +41: good Reflex +24 and Dexterity +17; every save is printed 2 higher, which "
        "no feat, item or quality of the block gives"},
    {"Three-Headed Sirrush", "will", PorqueDiferenca::ErroSrd,
        "printed +33, computed +31: poor Will +15 and Wisdom +16; every save is printed 2 higher, which no "
        "feat, item or quality of the block gives"},
    {"Tayellah", "will", PorqueDiferenca::ErroSrd,
        "printed +22, computed +24: poor Will +11 at 34 hit dice, Wisdom +11 and Iron Will +2 (the block leaves out its own feat)"},
    {"Tayellah", "attacks", PorqueDiferenca::ErroSrd,
        "printed sting +39, computed +44: base attack +34, size -4, Dexterity +19 with Weapon Finesse and "
        "secondary -5, as its bites' +47 count them less their Weapon Focus"},
    {"Thorciasid", "reflex", PorqueDiferenca::ErroSrd,
        "printed +25, computed +23: poor Reflex +9 at 29 hit dice and Dexterity +14; the block has no "
        "Lightning Reflexes"},
    {"Titan,Elder", "attacks", PorqueDiferenca::ErroSrd,
        "printed warhammer 4d8 and javelin 2d10, computed 6d6 and 4d6: the damage table takes a warhammer "
        "(1d8 Medium) to 6d6 and a javelin (1d6) to 4d6 at Colossal, and no size gives 4d8 or 2d10"},
    {"Treant,Elder", "reflex", PorqueDiferenca::ErroSrd,
        "printed +17, computed +21: poor Reflex +16 at 50 hit dice, Dexterity -1, Lightning Reflexes +2 and Epic "
        "Reflexes +4 (the block leaves out its epic feat)"},
    {"Umbral Blot (Blackball)", "attacks", PorqueDiferenca::ErroSrd,
        "printed +42, computed +45: base attack +42, Strength +0 and Epic Prowess taken three times (+3); the "
        "block leaves out its Epic Prowess"},
    {"Uvuudaum", "fortitude", PorqueDiferenca::ErroSrd,
        "printed +40, computed +38: good Fortitude +21 at 38 hit dice and Constitution +17; the block has no "
        "Great Fortitude"},
    {"Uvuudaum", "reflex", PorqueDiferenca::ErroSrd,
        "printed +37, computed +41: good Reflex +21, Dexterity +14, Lightning Reflexes +2 and Epic Reflexes "
        "+4 (the block leaves out its epic feat)"},
    {"Uvuudaum", "will", PorqueDiferenca::ErroSrd,
        "printed +41, computed +35: good Will +21 and Wisdom +14; the block has no Iron Will"},
    {"Worm That Walks", "armour class", PorqueDiferenca::Pendente, kItensMagicos},
    {"Worm That Walks", "fortitude", PorqueDiferenca::Pendente, kEpicoSalva},
    {"Worm That Walks", "reflex", PorqueDiferenca::Pendente, kEpicoSalva},
    {"Worm That Walks", "will", PorqueDiferenca::Pendente, kEpicoSalva},
    {"Worm That Walks", "attacks", PorqueDiferenca::Pendente,
        "the quarterstaff's bonuses are not traced yet (printed +15/+10, built +21/+16/+11/+6)"},
    {"Blue, 1st-Level Psion (Telepath)", "armour class", PorqueDiferenca::Catalogo, kInercial},
    {"Blue, 1st-Level Psion (Telepath)", "flat-footed", PorqueDiferenca::Catalogo, kInercial},
    {"Blue, 1st-Level Psion (Telepath)", "attacks", PorqueDiferenca::ErroSrd,
        "printed quarterstaff -2 and crossbow +0, computed -1 and +1: base attack +0, Strength -2 or "
        "Dexterity +0, and the Small size's +1, which its armour class and grapple -6 count"},
    {"Puppeteer, Flesh Harrower", "armour class", PorqueDiferenca::ErroSrd,
        "printed 16, computed 17: 10, size +1, Dexterity +3 and natural +3; the block's size is Small (its "
        "bite +6 and grapple +1 count it), its armour class leaves out the size's +1"},
    {"Puppeteer, Flesh Harrower", "touch", PorqueDiferenca::ErroSrd,
        "printed 13, computed 14: 10, size +1 and Dexterity +3; the block's size is Small, its armour class "
        "leaves out the size's +1"},
    {"Puppeteer, Flesh Harrower", "flat-footed", PorqueDiferenca::ErroSrd,
        "printed 13, computed 14: 10, size +1 and natural +3; the block's size is Small, its armour class "
        "leaves out the size's +1"},
    {"Udoroot", "reflex", PorqueDiferenca::ErroSrd,
        "printed +4, computed none: the block gives it no Dexterity score (Dex -, -5 Dex in its armour class), and a "
        "creature that cannot move fails every Reflex save"},
};

QString semSinaisBloco(QString s)
{
    // The en dash, the em dash and the minus sign all become the ASCII hyphen. Without this the
    // patterns that look for a sign would miss negative bonuses, and a printed hyphen would not
    // equal ours. The text is taken by value, so the caller's copy is unchanged.
    s.replace(QChar(0x2013), QLatin1Char('-')).replace(QChar(0x2014), QLatin1Char('-')).replace(QChar(0x2212), QLatin1Char('-'));
    return s;
}

// "2 claws +7 1d6+5 ; 1 bite +2 1d6+2 | ..." without the attack names: "2 +7 1d6+5".
QString rotinaSemNomes(const QString &rotina)
{
    // A bar separates alternative routines and a semicolon the attacks used together in one. Both
    // separators are put back unchanged, because the comparison later splits the result the same
    // way.
    QStringList grupos;
    for (const QString &g : rotina.split(QStringLiteral(" | "))) {
        QStringList ataques;
        for (const QString &a : g.split(QStringLiteral(" ; "))) {
            const QStringList p = a.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // The count is the first word, and the bonus and damage are the last two, read from
            // the end because a name can have several words and even a bonus of its own: 1 +1
            // frost composite longbow +22/+17 1d8+4 becomes 1 +22/+17 1d8+4. An attack with fewer
            // than three words cannot be read this way and is left out.
            if (p.size() >= 3)
                ataques << p.first() + QLatin1Char(' ') + p.at(p.size() - 2) + QLatin1Char(' ') + p.last();
        }
        grupos << ataques.join(QStringLiteral(" ; "));
    }
    return grupos.join(QStringLiteral(" | "));
}

// Reads the tab-separated blocks. A file that cannot be opened gives an empty list with a recorded
// failure, and a malformed line is reported and skipped, so one bad row does not hide the results
// of the others.
std::vector<BlocoSrd> leBlocosSrd(const QString &caminho)
{
    std::vector<BlocoSrd> blocos;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        // ADD_FAILURE is used because the function returns a value, and a fatal ASSERT can only
        // stand in one that returns void.
        ADD_FAILURE() << "cannot read " << caminho.toStdString();
        return blocos;
    }
    for (const QString &linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#')))
            continue;
        const QStringList c = linha.split(QLatin1Char('\t'));
        // Nine columns: name, id, the six plain values in the order of the enum, and the attack
        // routine. The check has to come before the columns are read by index.
        if (c.size() != 9) {
            ADD_FAILURE() << "bad stat block line: " << linha.toStdString();
            continue;
        }
        BlocoSrd b;
        b.nome = c[0];
        // A text that is not a number gives 0, and rows with an id of 0 or less are not built
        // later on.
        b.id = c[1].toLongLong();
        // Stops before the attacks, so columns 2 to 7 are copied as they stand, including a hyphen
        // for a value the block does not print.
        for (int i = 0; i < kBlocoAtaques; ++i)
            b.impresso[i] = c[2 + i];
        QString rotina = c[8];
        // The mark has to be cut off before the names are: left in place, it would be taken for
        // the damage of the last attack. The four characters are the blank and the three dots.
        b.ataquesParciais = rotina.endsWith(QStringLiteral(" ..."));
        if (b.ataquesParciais)
            rotina.chop(4);
        // A hyphen here means that the creature has no attack, which is a fact to compare, so it
        // is turned into the word the page reader gives for a page without attacks. Left as a
        // hyphen, it would be skipped as not printed.
        b.impresso[kBlocoAtaques] = rotina == QLatin1String("-") ? QStringLiteral("none") : rotinaSemNomes(rotina);
        blocos.push_back(b);
    }
    return blocos;
}

// The dashes are replaced after the page is turned into text, so whatever dash the page shows
// reaches the patterns as a hyphen.
QString textoPaginaBloco(const QString &html) { return semSinaisBloco(TextoPaginaCriatura(html)); }

// Brings a save to the printed form with its sign: 6 and +6 both give +6, and 0 gives +0. A text
// that is no number, such as the hyphen of a creature that cannot make the save, gives none.
QString comSinalBloco(const QString &n)
{
    bool ok = false;
    const int v = n.toInt(&ok);
    return ok ? QString::asprintf("%+d", v) : QStringLiteral("none");
}

// The built values, read from the page as the master reads it. Whether the printed block
// names an unarmed strike decides whether the page's own unarmed line counts.
ValoresBloco valoresMontadosBloco(const QString &html, bool desarmado)
{
    // Goes through the page line by line and tries the three patterns in turn: armour class,
    // saves, attack. Lines that fit none are passed over. A value whose line is not found stays
    // empty, so it cannot equal a printed figure and shows up as a difference.
    ValoresBloco v;
    // Finished routines collect here, while atual below holds the attacks of the routine being
    // read. A routine is moved over when the next one begins or when the page ends.
    QStringList grupos;
    QStringList atual;
    // Stays set from the unarmed line until the next routine starts, so the attacks joined to that
    // line are dropped along with it.
    bool ignorando = false;
    // The middle part steps over the breakdown in brackets between the total and the touch value.
    // The patterns are static, so they are compiled once and not for every creature.
    static const QRegularExpression reCa(QStringLiteral("^CA: (-?\\d+).*Toque (-?\\d+), Surpresa (-?\\d+)"));
    // The saves are taken as whole words and not as numbers, since a missing one is written as a
    // hyphen.
    static const QRegularExpression reSalva(QStringLiteral("^Testes de Resistência: Fort (\\S+); Ref (\\S+); Von (\\S+)"));
    // The parts are the opening word, an optional count, the name, the bonuses and the damage. The
    // name is matched as shortly as possible up to a colon followed by a signed number, and the
    // damage ends at a blank, a closing bracket or the critical's square bracket: Clava Grande:
    // +8/+3 (Dano: 2d8+7 [20: 4d8+14]) yields +8/+3 and 2d8+7.
    static const QRegularExpression reAtaque(
        QStringLiteral("^(Ataque:|ou|e) (?:(\\d+) )?(.+?): ([-+]\\d+(?:/[-+]\\d+)*) \\(Dano: ([^ )\\[]*)"));
    for (const QString &bruta : textoPaginaBloco(html).split(QLatin1Char('\n'))) {
        const QString l = bruta.trimmed();
        QRegularExpressionMatch m = reCa.match(l);
        if (m.hasMatch()) {
            v[kBlocoCA] = m.captured(1);
            v[kBlocoToque] = m.captured(2);
            v[kBlocoSurpresa] = m.captured(3);
            continue;
        }
        m = reSalva.match(l);
        if (m.hasMatch()) {
            v[kBlocoFortitude] = comSinalBloco(m.captured(1));
            v[kBlocoReflexos] = comSinalBloco(m.captured(2));
            // The last save can have a semicolon stuck to it when more text follows on the line;
            // with it the conversion would fail and give none.
            v[kBlocoVontade] = comSinalBloco(m.captured(3).remove(QLatin1Char(';')));
            continue;
        }
        m = reAtaque.match(l);
        if (!m.hasMatch())
            continue;
        const QString inicio = m.captured(1);
        // Ataque: and ou open a new routine, while e adds an attack to the current one. The
        // routine read so far has to be stored before the list is cleared; at the first opening
        // there is nothing to store.
        if (inicio != QLatin1String("e")) {
            if (!atual.isEmpty())
                grupos << atual.join(QStringLiteral(" ; "));
            atual.clear();
            // Decided anew at each opening. The page can show an unarmed line that the printed
            // block does not have, and counting it would put each later routine out of step.
            ignorando = !desarmado && m.captured(3) == QLatin1String("Ataque Desarmado");
        }
        if (ignorando)
            continue;
        // A touch that only entangles or grabs has no dice: "(Dano: )".
        QString dano = m.captured(5).isEmpty() ? QStringLiteral("-") : m.captured(5);
        // A bonus of zero is not printed in a block, so 1d4+0 becomes 1d4. The sign must stand
        // right before the last 0, which leaves 1d6+10 alone.
        dano.remove(QRegularExpression(QStringLiteral("[+-]0$")));
        // An attack without a count is a single one, written as 1 to match the data file.
        atual << (m.captured(2).isEmpty() ? QStringLiteral("1") : m.captured(2)) + QLatin1Char(' ') + m.captured(4) +
                     QLatin1Char(' ') + dano;
    }
    // The last routine has no opening line after it to store it, so it is stored here.
    if (!atual.isEmpty())
        grupos << atual.join(QStringLiteral(" ; "));
    v[kBlocoAtaques] = grupos.isEmpty() ? QStringLiteral("none") : grupos.join(QStringLiteral(" | "));
    return v;
}

// Attack by attack, in order: count, bonuses and damage; a printed routine that shows only
// its first attacks is matched against as many of ours, and a bonus or damage the block does
// not print ("-") matches any. Gives the built routine as compared.
QString rotinaComparada(const QString &montada, const QString &impressa, bool parcial)
{
    // Reshapes the built routine so that plain text equality decides the result: what the block
    // leaves unprinted is taken over from the printed side, and the rest stays as built. The
    // printed routine itself is not changed.
    const QStringList gi = impressa.split(QStringLiteral(" | "));
    QStringList gm = montada.split(QStringLiteral(" | "));
    // A block that breaks off shows its first routine at most, so our alternatives after the first
    // are dropped.
    if (parcial)
        gm = gm.mid(0, 1);
    // Runs over the routines both sides have. An extra one on either side is left as it is, so a
    // different number of routines still makes the texts differ.
    for (int g = 0; g < gm.size() && g < gi.size(); ++g) {
        const QStringList ai = gi[g].split(QStringLiteral(" ; "));
        QStringList am = gm[g].split(QStringLiteral(" ; "));
        // Cuts our attacks to the number printed. A routine with fewer attacks than printed stays
        // short and fails the comparison.
        if (parcial)
            am = am.mid(0, int(ai.size()));
        for (int a = 0; a < am.size() && a < ai.size(); ++a) {
            // A swarm's attack hits without a roll: the block prints no bonus.
            QStringList i = ai[a].split(QLatin1Char(' ')), m = am[a].split(QLatin1Char(' '));
            // Positions 1 and 2 are the bonus and the damage. The count at 0 is not covered, so a
            // hyphen there excuses nothing. Both sides must have exactly three words, or the
            // attack is compared as it stands: for a swarm, 1 - 1d6 against our 1 +2 1d6 becomes 1
            // - 1d6.
            for (int c = 1; c < 3 && i.size() == 3 && m.size() == 3; ++c)
                if (i[c] == QLatin1String("-"))
                    m[c] = i[c];
            am[a] = m.join(QLatin1Char(' '));
        }
        gm[g] = am.join(QStringLiteral(" ; "));
    }
    return gm.join(QStringLiteral(" | "));
}

// What one comparison found. The counters feed the summary line; the two lists of messages decide
// whether the test passes, and both must be empty.
struct ConfrontoBlocos {
    // These count creatures, and the arrays below count single values. A creature is equal when
    // each of its printed values is, so a listed difference still keeps it out of iguais.
    int comparadas = 0, iguais = 0;
    std::array<int, kValoresBloco> comparadosValor{}, iguaisValor{};
    QStringList naoListadas;   // differences missing from the list, in its own syntax
    QStringList obsoletas;     // listed differences that no longer show
    QString Resumo() const
    {
        // The share is given with one decimal, and the zero check avoids a division by zero when
        // nothing could be compared.
        QString s = QStringLiteral("stat blocks: %1 creatures compared, %2 match (%3%)")
                        .arg(comparadas)
                        .arg(iguais)
                        .arg(comparadas ? 100.0 * iguais / comparadas : 0.0, 0, 'f', 1);
        for (int i = 0; i < kValoresBloco; ++i)
            s += QStringLiteral("; %1 %2/%3").arg(QString::fromLatin1(kNomesValorBloco[i])).arg(iguaisValor[i]).arg(comparadosValor[i]);
        return s;
    }
};

ConfrontoBlocos confrontaBlocos(const std::vector<BlocoSrd> &blocos, const std::map<qint64, ValoresBloco> &montados,
                                const std::vector<DiferencaBloco> &lista)
{
    ConfrontoBlocos r;
    // One mark for each entry of the list, by position. Entries still unmarked at the end met no
    // printed value and are reported as stale.
    std::vector<bool> usada(lista.size(), false);
    for (const BlocoSrd &b : blocos) {
        const auto it = montados.find(b.id);
        // A creature that was not built is left out of the counts. Its entries in the list stay
        // unmarked, so they turn up as stale as well as the creature turning up among the failed
        // builds.
        if (it == montados.end())
            continue;
        ++r.comparadas;
        bool igual = true;
        for (int i = 0; i < kValoresBloco; ++i) {
            // Nothing printed, nothing to compare. This comes before the search of the list, so an
            // entry for such a value is reported as stale.
            if (b.impresso[i] == QLatin1String("-"))
                continue;
            QString nosso = it->second[i];
            // Only the routine needs fitting to what the block shows; the other values are
            // compared as read.
            if (i == kBlocoAtaques)
                nosso = rotinaComparada(nosso, b.impresso[i], b.ataquesParciais);
            ++r.comparadosValor[i];
            const bool mesmo = nosso == b.impresso[i];
            if (mesmo)
                ++r.iguaisValor[i];
            else
                igual = false;
            // Searched for matching values too, because an entry that is no longer needed must be
            // found as well. -1 means that the list has no entry.
            int listada = -1;
            for (size_t k = 0; k < lista.size(); ++k)
                if (b.nome == QString::fromUtf8(lista[k].criatura) && qstrcmp(lista[k].valor, kNomesValorBloco[i]) == 0)
                    listada = int(k);
            // Marked even when the value matches, so a stale entry is reported once, as now
            // matching, and not a second time in the pass at the end.
            if (listada >= 0)
                usada[size_t(listada)] = true;
            // Of the four cases two are quiet: equal and not listed, and different and listed.
            // Equal but listed is stale. Different and not listed is written in the list's own
            // syntax, with a question mark where the kind of reason has to be chosen by hand.
            if (mesmo && listada >= 0)
                r.obsoletas << QStringLiteral("%1 %2 now matches (%3): take it off the list")
                                   .arg(b.nome, QString::fromLatin1(kNomesValorBloco[i]), nosso);
            else if (!mesmo && listada < 0)
                r.naoListadas << QStringLiteral("{\"%1\", \"%2\", ?, \"printed %3, built %4\"},")
                                     .arg(b.nome, QString::fromLatin1(kNomesValorBloco[i]), b.impresso[i], nosso);
        }
        if (igual)
            ++r.iguais;
    }
    // Catches entries for creatures that are not in the data or were not built, for misspelled
    // names or values, and for values the block does not print.
    for (size_t k = 0; k < lista.size(); ++k)
        if (!usada[k])
            r.obsoletas << QStringLiteral("%1 %2 is listed but has no printed value to compare: take it off the list")
                               .arg(QString::fromUtf8(lista[k].criatura), QString::fromLatin1(lista[k].valor));
    return r;
}

// The data file's attack names are gone by the time the blocks are compared, so the creature's
// name decides: a monk's block keeps the page's unarmed line, and the others drop it.
bool nomeiaDesarmadoBloco(const BlocoSrd &b) { return b.nome.contains(QStringLiteral("Monk")); }

// Building the whole catalogue is slow work, so it is done once for the suite and the tests share
// the results. They have to leave the shared rows as they are: a test that needs an altered block
// changes its own copy.
class BlocosSrdTest : public ::testing::Test {
protected:
    static inline std::vector<BlocoSrd> blocos;
    static inline std::map<qint64, ValoresBloco> montados;
    // Creatures whose calculation threw, with the message. They are missing from montados, so the
    // comparison alone would pass over them.
    static inline QStringList falhas;

    static void SetUpTestSuite()
    {
        // Declared before the database so that it is destroyed after it: the copy must be closed
        // before its folder is removed.
        QTemporaryDir dir;
        const QString copia = CopiaBancoRegras(dir);
        // Without a copy of the rules database blocos stays empty, and the assertions at the start
        // of the tests that use it stop them there.
        if (copia.isEmpty())
            return;
        auto banco = std::make_unique<BancoMemoria>(copia);
        // Rules cached from a database used before this one must not answer for it, so the caches
        // are emptied after the copy is opened and before the first creature is built.
        Uteis::LimpaCachesRegras();
        // The calculation works on shared state as well as on its arguments. These objects are
        // replaced by fresh ones and the session values fixed, so that the figures do not depend
        // on which tests ran earlier in the same program.
        EstadoBeneficios() = TEstadoBeneficios();
        CriaturaRegras() = TCriaturaRegras();
        EstadoCriatura() = TEstadoCriatura();
        Sessao().vMontando = false;
        Sessao().Crinado = false;
        Sessao().vID_CMP = QStringLiteral("0");
        // The source folder is a string literal set by the build, joined to the rest of the path
        // by the compiler, so the data is found whatever folder the test is started from.
        blocos = leBlocosSrd(QStringLiteral(TAVRO_SOURCE_DIR "/tests/creatures/dados/blocos-srd.tsv"));
        for (const BlocoSrd &b : blocos) {
            // Rows without a catalogue id cannot be built. Rows that share an id are built once
            // and compared with the same result, so the first of them decides whether the unarmed
            // line counts.
            if (b.id <= 0 || montados.count(b.id))
                continue;
            // A creature that throws is noted and the loop goes on, so one run shows every
            // failure.
            try {
                Bestiario::TPedidoCalculo p;
                p.criatura = b.id;
                // The right side is worked out before the map makes the entry, so a calculation
                // that throws leaves no empty entry that would then be compared.
                montados[b.id] = valoresMontadosBloco(Bestiario::CalculaCriatura(p).pagina, nomeiaDesarmadoBloco(b));
            } catch (const std::exception &e) {
                falhas << b.nome + QStringLiteral(": ") + QString::fromUtf8(e.what());
            }
        }
        // The shared state and the caches are put back while the copy is still open, so nothing
        // read from it remains for the suites that follow.
        EstadoBeneficios() = TEstadoBeneficios();
        EstadoCriatura() = TEstadoCriatura();
        CriaturaRegras() = TCriaturaRegras();
        Uteis::LimpaCachesRegras();
    }
    static void TearDownTestSuite()
    {
        blocos.clear();
        montados.clear();
        falhas.clear();
    }
};

}

TEST_F(BlocosSrdTest, EveryCatalogueCreatureMatchesItsPrintedStatBlockOrIsListed)
{
    // An empty list would make the checks on differences pass without comparing anything.
    ASSERT_FALSE(blocos.empty());
    // Checked before the differences, since a failed build also makes that creature's entries look
    // stale below.
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
    const ConfrontoBlocos r = confrontaBlocos(blocos, montados, kDiferencasBlocos);
    // The summary goes to the console and, as a property, into the XML report, so the share of
    // matching creatures can be followed while the test passes.
    std::cout << r.Resumo().toStdString() << std::endl;
    RecordProperty("summary", r.Resumo().toStdString());
    EXPECT_TRUE(r.naoListadas.isEmpty()) << r.naoListadas.size() << " unlisted differences:\n"
                                         << r.naoListadas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(r.obsoletas.isEmpty()) << r.obsoletas.join(QLatin1Char('\n')).toStdString();
}

// A printed figure altered in one row is a difference the list does not hold; an entry for a
// value that matches, or for a creature that is not compared, is stale: both fail the check.
TEST_F(BlocosSrdTest, AnUnlistedDifferenceAndAStaleEntryBothFail)
{
    // The Ape serves as the sample because its block agrees with the built values in full and its
    // routine holds a +7 to alter. Should that change, the check on limpo below fails first and
    // points to the sample.
    const auto it = std::find_if(blocos.begin(), blocos.end(), [](const BlocoSrd &b) { return b.nome == QLatin1String("Ape"); });
    ASSERT_NE(it, blocos.end());
    ASSERT_TRUE(montados.count(it->id));
    const std::vector<BlocoSrd> intacto{*it};
    // With an empty list the intact row must match by itself; otherwise the differences counted
    // below would not come from the alterations.
    const ConfrontoBlocos limpo = confrontaBlocos(intacto, montados, {});
    EXPECT_EQ(limpo.comparadas, 1);
    EXPECT_EQ(limpo.iguais, 1) << limpo.naoListadas.join(QLatin1Char('\n')).toStdString();

    BlocoSrd alterado = *it;
    // Touch and flat-footed stay as printed, so raising the armour class gives one difference and
    // not three.
    alterado.impresso[kBlocoCA] = QString::number(alterado.impresso[kBlocoCA].toInt() + 1);
    alterado.impresso[kBlocoAtaques].replace(QStringLiteral("+7"), QStringLiteral("+8"));
    const ConfrontoBlocos r = confrontaBlocos({alterado}, montados, {});
    EXPECT_EQ(r.iguais, 0);
    // One message for the armour class and one for the attacks, in the order of the enum, which is
    // why they can be read by index. The size is asserted first because of that indexing.
    ASSERT_EQ(r.naoListadas.size(), 2);
    EXPECT_TRUE(r.naoListadas[0].startsWith(QStringLiteral("{\"Ape\", \"armour class\""))) << r.naoListadas[0].toStdString();
    EXPECT_TRUE(r.naoListadas[1].contains(QStringLiteral("printed 2 +8 1d6+5"))) << r.naoListadas[1].toStdString();

    // Listed, the same differences pass; the list then goes stale on the intact row.
    const std::vector<DiferencaBloco> lista{{"Ape", "armour class", PorqueDiferenca::ErroSrd, "altered"},
                                            {"Ape", "attacks", PorqueDiferenca::ErroSrd, "altered"}};
    const ConfrontoBlocos listado = confrontaBlocos({alterado}, montados, lista);
    EXPECT_TRUE(listado.naoListadas.isEmpty());
    EXPECT_TRUE(listado.obsoletas.isEmpty());
    // The same two entries against the unaltered row: both values agree again, so both entries
    // have to be reported.
    const ConfrontoBlocos velho = confrontaBlocos(intacto, montados, lista);
    ASSERT_EQ(velho.obsoletas.size(), 2);
    EXPECT_TRUE(velho.obsoletas[0].startsWith(QStringLiteral("Ape armour class now matches"))) << velho.obsoletas[0].toStdString();
    // An entry for a creature that is not in the blocks is found by the pass over unused entries,
    // not by the comparison of values.
    const ConfrontoBlocos ninguem =
        confrontaBlocos(intacto, montados, {{"No Such Creature", "will", PorqueDiferenca::Pendente, "gone"}});
    ASSERT_EQ(ninguem.obsoletas.size(), 1);
    EXPECT_TRUE(ninguem.obsoletas[0].contains(QStringLiteral("No Such Creature"))) << ninguem.obsoletas[0].toStdString();
}

// The routine as compared: attack by attack in order, a block that prints only its first
// attacks (the true dragons' bite) against as many of ours, and what it leaves unprinted
// (a swarm's bonus, a web's damage) matching anything.
// The catalogue's rows give these creatures Epic Prowess two or three times, and each time
// counts: +1 on every attack each.
TEST_F(BlocosSrdTest, EpicProwessTakenMoreThanOnceCountsEachTime)
{
    // The list of differences accepts whatever figure was built as long as it differs from the
    // printed one. This table pins the figure itself: if the air elemental's feat counted once,
    // +58 would still pass as listed against +57 but fail here.
    const struct {
        const char *nome, *rotina;
    } casos[] = {
        {"Air Elemental, Primal", "2 +59 4d8+16"},   {"Earth Elemental, Primal", "2 +60 4d10+24"},
        {"Fire Elemental, Primal", "2 +57 4d8+16"},  {"Water Elemental, Primal", "2 +59 4d10+24"},
        {"Umbral Blot (Blackball)", "1 +45 5d6"},
    };
    for (const auto &c : casos) {
        const auto it = std::find_if(blocos.begin(), blocos.end(),
                                     [&](const BlocoSrd &b) { return b.nome == QString::fromUtf8(c.nome); });
        // Asserted before the iterator is used, and the built entry likewise, because the index
        // operator of a map would otherwise add an empty one.
        ASSERT_NE(it, blocos.end()) << c.nome;
        ASSERT_TRUE(montados.count(it->id)) << c.nome;
        // The routine goes through the same fitting as in the main comparison, so the expected
        // text has the form count, bonus and damage without names.
        EXPECT_EQ(rotinaComparada(montados[it->id][kBlocoAtaques], it->impresso[kBlocoAtaques], it->ataquesParciais)
                      .toStdString(),
                  c.rotina)
            << c.nome;
    }
}

TEST_F(BlocosSrdTest, RoutinesCompareAttackByAttackAndOnlyWhatIsPrinted)
{
    struct Caso {
        const char *impressa, *montada;
        bool parcial;
        const char *comparada;
    };
    // The second row cuts three attacks to the one printed and takes over its hyphen for the
    // damage. The third does the same for a swarm's bonus. In the fourth the missing second
    // routine stays missing, and in the last 1d3 is not bent to the printed 1d3-1, so both still
    // count as different.
    const Caso casos[] = {
        {"2 +7 1d6+5 ; 1 +2 1d6+2", "2 +7 1d6+5 ; 1 +2 1d6+2", false, "2 +7 1d6+5 ; 1 +2 1d6+2"},
        {"1 +12 -", "1 +12 1d8+2 ; 2 +7 1d6+1 ; 2 +7 1d4+1", true, "1 +12 -"},
        {"1 - 1d6", "1 +2 1d6", false, "1 - 1d6"},
        {"1 +19 2d6+9 | 1 +11 -", "1 +19 2d6+9", false, "1 +19 2d6+9"},
        {"2 +4 1d2-1 ; 1 -1 1d3-1", "2 +4 1d2-1 ; 1 -1 1d3", false, "2 +4 1d2-1 ; 1 -1 1d3"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(rotinaComparada(QString::fromUtf8(c.montada), QString::fromUtf8(c.impressa), c.parcial).toStdString(), c.comparada)
            << c.impressa;
    // The data file's names are left out of the comparison.
    EXPECT_EQ(rotinaSemNomes(QStringLiteral("2 claws +7 1d6+5 ; 1 tail slap +2 1d6+2 | 1 +1 frost composite longbow +22/+17 1d8+4"))
                  .toStdString(),
              "2 +7 1d6+5 ; 1 +2 1d6+2 | 1 +22/+17 1d8+4");
}

// The page as the builder writes it, read back: armour class, saves (a missing one "none"),
// the unarmed strike left out unless the block names it, the attacks of each routine (a
// touch without dice "-").
TEST_F(BlocosSrdTest, ReadsTheBuiltValuesFromThePage)
{
    // A small page with one line for each special case: a missing Reflex save, the unarmed strike,
    // a single attack and an alternative, a count of two with a zero bonus, a second attack joined
    // by e, and a touch without damage.
    const QString html = QStringLiteral(
        "<p>CA: 16 (+5 Natural, -1 Tamanho), Toque 8, Surpresa 16</p><p>Testes de Resistência: Fort +6; Ref -; Von +1</p>"
        "<p>Ataque: Ataque Desarmado: +7 (Dano: 1d4+5 [20: 2d4+10])</p><p>Ataque: Clava Grande: +8/+3 (Dano: 2d8+7 [20: 4d8+14])</p>"
        "<p>ou Azagaia: +1 (Dano: 1d8+5 [20: 2d8+10])</p><p>ou 2 Pancadas: +7 (Dano: 1d4+0)</p><p>e Mordida: +2 (Dano: 1d6)</p>"
        "<p>ou Toque à Distância: +11 (Dano: )</p>");
    const ValoresBloco v = valoresMontadosBloco(html, false);
    EXPECT_EQ((std::vector<QString>{v[kBlocoCA], v[kBlocoToque], v[kBlocoSurpresa], v[kBlocoFortitude], v[kBlocoReflexos], v[kBlocoVontade]}),
              (std::vector<QString>{"16", "8", "16", "+6", "none", "+1"}));
    // The unarmed routine is gone, the pair of slams and the bite share one routine, +0 is dropped
    // from the damage, and the empty damage reads as a hyphen.
    EXPECT_EQ(v[kBlocoAtaques].toStdString(), "1 +8/+3 2d8+7 | 1 +1 1d8+5 | 2 +7 1d4 ; 1 +2 1d6 | 1 +11 -");
    // The same page for a creature whose block names the strike: the unarmed routine comes back in
    // first place and the rest is unchanged.
    EXPECT_EQ(valoresMontadosBloco(html, true)[kBlocoAtaques].toStdString(),
              "1 +7 1d4+5 | 1 +8/+3 2d8+7 | 1 +1 1d8+5 | 2 +7 1d4 ; 1 +2 1d6 | 1 +11 -");
}

// A Small and a Large monk's unarmed strike: the SRD's own rows, read off the Medium die by
// the rules database's damage table.
TEST(DanoMongeSrdTest, SmallAndLargeMonksStrikeByTheSrdRows)
{
    QTemporaryDir dir;
    const QString copia = CopiaBancoRegras(dir);
    // A missing rules database skips this test instead of failing it, as it reads the damage table
    // from there and has nothing else to check.
    if (copia.isEmpty())
        GTEST_SKIP() << "rules database not built";
    BancoMemoria banco(copia);
    Uteis::LimpaCachesRegras();
    const struct {
        // Number of dice and Medium die, then the damage expected for Small and for Large. Count
        // and die can both change with size: 1d8 falls to 1d6 but rises to 2d6, and 2d6 gives 1d10
        // and 3d6.
        const char *qtd, *dado, *pequeno, *grande;
    } linhas[] = {{"1", "d6", "1d4", "1d8"},   {"1", "d8", "1d6", "2d6"},   {"1", "d10", "1d8", "2d8"},
                  {"2", "d6", "1d10", "3d6"},  {"2", "d8", "2d6", "3d8"},   {"2", "d10", "2d8", "4d8"}};
    for (const auto &l : linhas) {
        EXPECT_EQ(Uteis::DamageBySize(l.qtd, l.dado, QStringLiteral("Médio"), QStringLiteral("Pequeno")), l.pequeno) << l.qtd << l.dado;
        EXPECT_EQ(Uteis::DamageBySize(l.qtd, l.dado, QStringLiteral("Médio"), QStringLiteral("Grande")), l.grande) << l.qtd << l.dado;
    }
    // Emptied while the copy is still open, so the tables read from it do not serve a later test
    // that uses another database.
    Uteis::LimpaCachesRegras();
}
