// The rules texts a player reads are Portuguese, plain text, and the casting fields hold
// the words and amounts the spell code reads. Texts still waiting for translation are listed
// in textos-em-ingles.txt: the list may only shrink.

#include "RulesDbFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Lower-case words: runs of letters, where any byte of a multi-byte UTF-8 character counts
// as a letter (so "não" stays one word).
std::vector<std::string> words(const std::string &text)
{
    // Text is read byte by byte, and whatever is neither an ASCII letter nor a byte from 0x80 up
    // ends the current word. So "1 min./level (D)" gives "min", "level" and "d", and a run of
    // separators adds no empty words.
    std::vector<std::string> out;
    std::string cur;
    for (unsigned char c : text) {
        // The variable is unsigned so that UTF-8 bytes compare as 0x80 and above, and so that
        // isalpha gets a value it accepts. Only ASCII letters are lowered: an accented capital
        // keeps its bytes, so "É" does not match the "é" of the word lists.
        if (c >= 0x80 || std::isalpha(c)) {
            cur += static_cast<char>(c >= 0x80 ? c : std::tolower(c));
        } else if (!cur.empty()) {
            out.push_back(cur);
            cur.clear();
        }
    }
    // A text that ends in a letter has no separator after its last word, so that word is stored
    // here.
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

// Common words of each language, and the English words of the rules' short fields and names.
// Words both languages write alike ("a", "as", "no", "cone") count for neither.
const std::set<std::string> kEnglish = {
    "the", "of", "and", "you", "your", "is", "to", "with", "level", "levels", "round", "rounds", "for", "or", "on",
    "in", "by", "are", "be", "this", "that", "it", "its", "an", "at", "from", "if", "not", "can", "each", "per",
    "which", "creature", "creatures", "target", "spell", "damage", "against", "up", "until", "see", "text", "ft",
    "feet", "minute", "minutes", "hour", "hours", "day", "days", "action", "standard", "swift", "immediate",
    "free", "full", "one", "two", "three", "touch", "touched", "personal", "close", "medium", "long", "unlimited",
    "instantaneous", "permanent", "concentration", "none", "object", "objects", "willing", "living", "radius",
    "spread", "burst", "emanation", "ray", "line", "evil", "good", "chaotic", "lawful", "mind", "affecting",
    "fear", "death", "light", "darkness", "air", "earth", "water", "fire", "cold", "acid", "electricity", "sonic",
    "force", "teleportation", "healing", "summoning", "calling", "creation", "compulsion", "charm", "immunity",
    "resistance", "vulnerability", "traits", "empathy", "mastery", "breath", "drain", "ability", "abilities",
    "vision", "energy", "lord", "mage", "greater", "lesser", "mass", "pinch", "worth", "gp", "powdered", "tiny",
    "small", "piece", "bit", "holy", "silver", "gold", "potion", "scroll", "wand", "ring", "rod", "staff",
    // Creature riders, treasure, environments and skill specialties.
    "plus", "poison", "disease", "any", "coins", "goods", "items", "including", "nonstandard", "only", "armor",
    "planes", "alchemy", "blacksmithing", "instruments", "demon", "devil", "blast", "negative", "attack"};
// Entries must be lower case, as words() returns them. "rod" stands in both lists, so it adds one
// to each side and decides nothing. The clipped forms "inst", "perm", "conc" and "hrs" are those
// the duration fields use.
const std::set<std::string> kPortuguese = {
    "de", "do", "da", "dos", "das", "que", "em", "um", "uma", "não", "com", "nível", "níveis", "rodada", "rodadas",
    "o", "os", "para", "por", "e", "ou", "na", "nas", "nos", "seu", "sua", "seus", "suas", "você", "criatura",
    "criaturas", "alvo", "magia", "magias", "dano", "se", "ao", "aos", "à", "é", "ação", "toque", "pessoal",
    "curto", "médio", "longo", "inst", "perm", "conc", "rod", "hrs", "dias", "veja", "texto", "até", "raio",
    "mais", "como", "seu", "pelo", "pela", "entre", "cada", "contra", "sobre"};

// A majority vote between the two word lists; each occurrence counts, and unknown words count for
// neither side. A tie is not English, so "Aboleth" and an empty text (0 to 0) pass as Portuguese,
// while "Mummy Lord" is English on "lord" alone (1 to 0).
bool isEnglish(const std::string &text)
{
    int en = 0, pt = 0;
    for (const auto &w : words(text)) {
        en += kEnglish.count(w) ? 1 : 0;
        pt += kPortuguese.count(w) ? 1 : 0;
    }
    return en > pt;
}

// The casting fields are short: one English word, or a phrase put word by word into English
// order ("3 m raio esfera", "em a criatura", "um tocado objeto"), is enough to tell.
const std::set<std::string> kEnglishShort = {
    "the", "of", "and", "you", "your", "is", "to", "with", "level", "levels", "round", "rounds", "for", "or", "on",
    "in", "by", "are", "be", "this", "that", "it", "its", "an", "at", "from", "if", "not", "can", "each", "per",
    "which", "creature", "creatures", "target", "spell", "damage", "up", "until", "see", "text", "ft", "feet",
    "minute", "minutes", "hour", "hours", "day", "days", "action", "standard", "one", "two", "three", "touch",
    "touched", "personal", "close", "medium", "long", "none", "object", "objects", "willing", "living", "radius",
    "spread", "burst", "emanation", "line", "any", "all", "more", "within", "than", "centered", "around", "point",
    "space", "shaped", "diameter", "hd", "hp", "eight", "nine", "piece", "magic", "sound", "sounds", "lights", "hold",
    "held", "summoned", "dead", "higher", "larger", "greater", "when", "they", "out", "like", "hands", "type",
    "additional", "corporeal", "nonliving", "nonmagical"};

// Three tests from the strictest to the broadest: one listed word, then one phrase in English
// order, then the majority vote. The last still matters for words found only in kEnglish, such as
// "acid". The price of this strictness is that a word Portuguese shares with English must stay out
// of kEnglishShort.
bool isEnglishShort(const std::string &text)
{
    for (const auto &w : words(text))
        if (kEnglishShort.count(w))
            return true;
    // Static, so the pattern is compiled once and not for each row. The raw strings join into one
    // pattern, so a "|" at the end of a piece continues the alternation on the next. The branches
    // catch articles left uncontracted ("em a"), a measure without "de" ("3 m raio"), an article
    // before a number ("uma 15 m explosão") and "tocado" put ahead of its noun ("outro tocado
    // criaturas").
    static const std::regex order(
        R"(\b(em|de|por|a) (a|o|as|os)\b|\b\d[\d,.]* k?m (raio|diâmetro|cubos?|quadrados?|linha|mão|cone|explosão|)"
        R"(emanação|dispersão|esfera|hemisfério|cilindro|centrad[ao])\b|\b(um|uma) \d|)"
        R"(\b(um|uma|outr[ao]s?|seus?|suas?|e) tocad[ao]s?\b)",
        std::regex::icase);
    return std::regex_search(text, order) || isEnglish(text);
}

// The per-class blocks of a feature ("----Classe_5----<ID in (...)>") are code the feature
// readers parse, not text: the word test reads the lines around them.
std::string withoutClassBlocks(const std::string &text)
{
    // Without this step the "in" of each block header would count as English. The Duelista sample
    // in the word test has two such lines against one Portuguese word, "um", so it would score 2
    // to 1 and be called English.
    std::istringstream in(text);
    std::string line, out;
    // rfind with position 0 can only match at the start of the line, so dashes further along do
    // not drop it. Every kept line gets its line break back, which keeps the last word of one line
    // apart from the first of the next.
    while (std::getline(in, line))
        if (line.rfind("----", 0) != 0)
            out += line + '\n';
    return out;
}

using IdSet = std::set<long>;

// textos-em-ingles.txt: "table.COLUMN id id first-last ..." per line, "#" comments.
std::map<std::string, IdSet> pendingList()
{
    // The result is keyed by the first token of each line, which must be spelled exactly as the
    // key given to expectOnlyListed. If the file cannot be opened the loop does not run and the
    // map is empty, so every match found is reported as not listed.
    std::map<std::string, IdSet> out;
    std::ifstream in(TAVRO_SOURCE_DIR "/tests/data/textos-em-ingles.txt");
    std::string line;
    while (std::getline(in, line)) {
        // A comment is recognised only when "#" is the first character of the line. After the ids
        // it would be read as an item, and stol throws on it.
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream ls(line);
        std::string key, item;
        ls >> key;
        // Lines that repeat a key add to the same set, so a long list can be split over several
        // lines.
        IdSet &ids = out[key];
        while (ls >> item) {
            // "12-15" gives first 12 and last 15, both included, and so four ids. A plain "7" has
            // no dash: substr then takes the whole item and last equals first.
            const auto dash = item.find('-');
            const long first = std::stol(item.substr(0, dash));
            const long last = dash == std::string::npos ? first : std::stol(item.substr(dash + 1));
            for (long id = first; id <= last; ++id)
                ids.insert(id);
        }
    }
    return out;
}

// Ids come out in ascending order, each with a space before it, so the result can follow a colon
// directly in a failure message.
std::string listed(const IdSet &ids)
{
    std::string out;
    for (long id : ids)
        out += ' ' + std::to_string(id);
    return out;
}

// Both helpers speak in sets of row ids: englishRows finds the ids that look English now, and
// expectOnlyListed compares such a set with the pending list. The check for missing descriptions
// uses the second helper with ids from its own queries.
class PortugueseTexts : public RulesDbFixture {
protected:
    static IdSet englishRows(const std::string &table, const std::string &column, bool shortField = false)
    {
        // Null and empty texts are left out by the query, so an untranslated field and a missing
        // one are never confused. Short fields skip withoutClassBlocks and go through the stricter
        // test.
        IdSet out;
        for (auto &r : rows("select ID, " + column + " from " + table + " where coalesce(" + column + ",'') <> ''"))
            if (shortField ? isEnglishShort(r[1]) : isEnglish(withoutClassBlocks(r[1])))
                out.insert(std::stol(r[0]));
        return out;
    }

    // Ids matched now against the ids listed: a new one is English that came back, a listed
    // one no longer matched has been done and leaves the list.
    static void expectOnlyListed(const std::string &key, const IdSet &now)
    {
        // Read once, on the first call, and shared by all later calls in the same run.
        static const auto pending = pendingList();
        const auto it = pending.find(key);
        // A key that is not in the file allows nothing, so a column that is fully translated needs
        // no line there.
        const IdSet allowed = it == pending.end() ? IdSet() : it->second;
        IdSet added, done;
        // set_difference needs both ranges sorted, which std::set guarantees. With 3 and 5 listed
        // and 5 and 8 found now, added holds 8 and done holds 3; 5 is still pending and is not
        // reported.
        std::set_difference(now.begin(), now.end(), allowed.begin(), allowed.end(), std::inserter(added, added.end()));
        std::set_difference(allowed.begin(), allowed.end(), now.begin(), now.end(), std::inserter(done, done.end()));
        // Both checks are EXPECT, so one run shows the new ids and the finished ones of every
        // column together.
        EXPECT_TRUE(added.empty()) << key << ": not listed as pending:" << listed(added);
        EXPECT_TRUE(done.empty()) << key << ": done, remove from textos-em-ingles.txt:" << listed(done);
    }
};

// Checks the classifiers themselves on fixed phrases, without the database. Run it after any
// change to the word lists or to the order pattern: the other tests rest on these answers.
TEST(PortugueseWordTest, TellsTheLanguageOfRulesTexts)
{
    // The pairs put an English text next to its Portuguese form where possible. Some sit on the
    // edge of the vote: "Min $" scores 0 to 0 and is not English, while "1 min./level (D)" is
    // English on "level" alone.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"A fireball spell is an explosion of flame that detonates with a low roar.", true},
        {"Uma bola de fogo é uma explosão de chamas que detona com um rugido baixo.", false},
        {"1 standard action", true},
        {"1 Ação", false},
        {"Close (25 ft. + 5 ft./2 levels)", true},
        {"Curto", false},
        {"1 min./level (D)", true},
        {"Min $", false},
        {"One creature/level, no two of which can be more than 30 ft. apart", true},
        {"$ criaturas, a no máximo 9 m umas das outras", false},
        {"Mind-Affecting, Fear", true},
        {"Ação Mental, Medo", false},
        {"Resistance to acid 10 and fire 10", true},
        {"Resistência a ácido 10 e fogo 10", false},
        {"Potion of Resist Energy 10/Acid", true},
        {"Mummy Lord", true},
        {withoutClassBlocks("Recebe um talento adicional.\n----Duelista_13----<ID in (34,63)>\n----Duelista_16----<ID in (34,63)>"),
         false},
        {"Aboleth", false},
        {"plus poison", true},
        {"mais veneno", false},
        {"any one", true},
        {"Padrão (including +1 hide armor, +1 greatclub, and ring of protection +1)", true},
        {"CD 13, inicial 1d6 de Força, secundário 2d6 de Força", false},
        {"", false},
    };
    for (const auto &[text, english] : cases)
        EXPECT_EQ(isEnglish(text), english) << text;
    // Here a mostly Portuguese phrase must still fail on one leftover word ("living", "lights") or
    // on word order alone, as in "centrada em a criatura". The false cases make sure that the same
    // ideas in correct order pass, such as "3 m de raio" and "objetos tocados".
    const std::vector<std::pair<std::string, bool>> shortCases = {
        {"Colorful lights em uma dispersão de 3 m de raio", true},
        {"Um living vault, 15 m por 15 m por 3 m", true},
        {"3 m raio esfera centrada em você", true},
        {"A emanação de 6 m de raio centrada em a criatura", true},
        {"Até quatro tocado acorns ou até eight tocado holly berries", true},
        {"O conjurador e todos aliados dentro de uma 15 m explosão", true},
        {"Luzes coloridas numa dispersão de 3 m de raio", false},
        {"$ criaturas, a no máximo 9 m umas das outras", false},
        {"Esfera de 3 m de raio centrada em você", false},
        {"Você e outro tocado criaturas voluntárias", true},
        {"Você e objetos tocados ou outras criaturas voluntárias tocadas", false},
        {"Criatura ou objeto tocado de 1.000 kg ou menos", false},
    };
    for (const auto &[text, english] : shortCases)
        EXPECT_EQ(isEnglishShort(text), english) << text;
}

TEST_F(PortugueseTexts, EnglishTextsAreOnlyThoseStillListed)
{
    // Table and column joined by a dot form the key in the pending list. To bring a new text
    // column under the check, add it here and list the ids that are still in English.
    const std::vector<std::pair<std::string, std::string>> columns = {
        {"magias", "FORMULACAO"},  {"magias", "ALCANCE"},   {"magias", "AEA_DESC"},   {"magias", "DUR_DESC"},
        {"magias", "ELEMENTO_TIPO"}, {"magias", "MATERIAL"}, {"magias", "FOCO"},      {"magias", "RESUMO"},
        {"magias", "DESCRICAO"},   {"talento", "DESCRICAO"}, {"talento", "RESUMO"},   {"classe", "DESCRICAO"},
        {"pericias", "DESCRICAO"}, {"dominio", "DESCRICAO"}, {"item", "DESCRICAO"},   {"item", "ITEM"},
        {"monstro", "MONSTRO"},    {"especiais", "NOME"},      {"especiais", "COMPLEMENTO"}, {"monstro_atq", "BONUS"},
        {"monstro", "TESOUROS"},   {"monstro", "AMBIENTE"},    {"monstro_prc", "TIPO"},     {"classe_prc", "TIPO"}};
    // Only these columns of magias get the strict test. Longer texts and names go by the majority
    // vote, since one English word inside them proves nothing.
    const std::set<std::string> shortFields = {"FORMULACAO", "ALCANCE", "AEA_DESC", "DUR_DESC"};
    for (const auto &[table, column] : columns)
        expectOnlyListed(table + '.' + column,
                         englishRows(table, column, table == "magias" && shortFields.count(column) > 0));
}

// One spelling for each rules term, over every text of the database: the old forms fail.
// Search keys drop accents, so there the crase and "/mágica" are not looked for.
TEST_F(PortugueseTexts, GlossaryKeepsOneSpellingForEachTerm)
{
    // The patterns are for SQLite's GLOB, which is case-sensitive, so capital and small forms need
    // their own entries or a bracket such as [Ff]. The flag is false for forms that differ from
    // the right one only by an accent, which a search key would match even when its source text is
    // correct.
    struct Old {
        const char *glob;
        bool searchKeysToo;
    };
    // A pattern without stars must equal the whole value, so "Latin" fails only as a complete
    // entry. A pattern such as "[^s]" needs a character to stand on, so "RD 10/magia" at the end
    // of a text has its own entry, and "10/magias" matches neither. In the same way "[^a-z]"
    // before "ação" keeps "interação comum" out, because an "r" comes before it.
    const Old glossary[] = {
        {"*Humanóide*", true},          {"*humanóide*", true},          {"*Extra-Planar*", true},
        {"*Extra-planar*", true},       {"*extra-planar*", true},       {"*Mephit*", true},
        {"*mephit*", true},             {"*Dromite*", true},            {"*dromite*", true},
        {"*Psicristal*", true},         {"*psicristal*", true},         {"*Similares a Magia*", false},
        {"*Similar a Magia*", false},   {"*similares a magia*", false}, {"*similar a magia*", false},
        {"*ordeir[oa]*", true},         {"*Ordeir[oa]*", true},         {"*[^a-z][Aa]ção normal[^a-z]*", true},
        {"*[^a-z][Aa]ção comum[^a-z]*", true},                          {"*[Ff]eitiço*", true},
        {"*[Nn]ível do conjurador*", true},                             {"*[0-9]/magia", true},
        {"*[0-9]/magia[^s]*", true},    {"*[0-9]/corte", true},         {"*[0-9]/corte[^a-z]*", true},
        {"*Alquimico*", true},          {"*Merito*", true},
        // nationalities of the name lists, one word each
        {"*Anglo-saxâo*", true},        {"Koreano", true},              {"Latin", true},
        {"Checo", true},                {"Italiana", true},
        // alignments are named with "bom" and "mau"; one name for the blightfire
        {"*[Cc]aótic[oa] e malign*", true}, {"*[Ll]ea[li]s* e malign*", true}, {"*[Nn]eutr[oa] e malign*", true},
        {"*[Ll]eal e bondos*", true},   {"*[Cc]aótic[oa] e bondos*", true}, {"*[Nn]eutr[oa] e bondos*", true},
        {"*fogo da ruína*", true},      {"*[Bb]ondos[oa]*", true},
    };
    // The check finds what it looks for.
    EXPECT_EQ(one("select 'Um Humanóide' glob '*Humanóide*' and 'RD 10/magia' glob '*[0-9]/magia' and "
                  "'uma ação normal, mas' glob '*[^a-z][Aa]ção normal[^a-z]*' and not "
                  "'a interação comum' glob '*[^a-z][Aa]ção comum[^a-z]*'"),
              "1");
    // One pass over each text column counts every old form.
    int columnsRead = 0;
    // Tables and columns are taken from the schema itself, so a new table is checked without a
    // change here. Only columns declared exactly as TEXT are read.
    for (auto &t : rows("select name from sqlite_master where type = 'table'"))
        for (auto &c : rows("select name from pragma_table_info('" + t[0] + "') where type = 'TEXT'")) {
            // The leading 0 lets each term be appended with a comma, and it shifts the results:
            // the count of glossary[i] is in column i + 1. A form skipped for BUSCA still adds a
            // 0, since leaving it out would move every later count to the wrong pattern. The
            // coalesce turns the null sum of an empty table into 0.
            std::string sql = "select 0";
            for (const Old &o : glossary)
                sql += c[0] == "BUSCA" && !o.searchKeysToo
                           ? std::string(", 0")
                           : ", coalesce(sum(\"" + c[0] + "\" glob '" + o.glob + "'), 0)";
            const Rows counts = rows(sql + " from \"" + t[0] + "\"");
            ++columnsRead;
            // The creature type keeps the edition's "Extra-Planar" where types are named, apart
            // from the extraplanar subtype.
            const std::string coluna = t[0] + '.' + c[0];
            // These columns may hold the two hyphenated spellings "Extra-Planar" and
            // "extra-planar"; every other old form is still refused in them. "Extra-planar", with
            // one capital, is refused everywhere.
            const bool nomeiaTipo = coluna == "monstro.TIPO" || coluna == "modelo.TIPO" || coluna == "tipo.NOME" ||
                                    coluna == "tipo.BUSCA" || coluna == "classe.CLASSE" || coluna == "classe.BUSCA" ||
                                    coluna == "forma.BUSCA" || coluna == "especiais.NOME";
            // The empty check keeps counts[0] from being read when the query returned no row.
            for (size_t i = 0; !counts.empty() && i < std::size(glossary); ++i)
                if (!(nomeiaTipo && (std::string(glossary[i].glob) == "*Extra-Planar*" ||
                                     std::string(glossary[i].glob) == "*extra-planar*")))
                    EXPECT_EQ(counts[0][i + 1], "0") << coluna << ": " << glossary[i].glob;
        }
    // Guards against a pass that proves nothing: if the schema queries returned no tables or
    // columns, the loops would find no old form and the test would succeed.
    EXPECT_GT(columnsRead, 100);
}

// The outsider type and the extraplanar subtype read apart: "Extra-Planar" names the type
// only, "Extraplanar" the subtype only, in creatures, templates and the type table.
TEST_F(PortugueseTexts, OutsiderTypeAndExtraplanarSubtypeReadApart)
{
    // GLOB tells "planar" from "Planar", so the pattern finds spellings such as "Extraplanar" or
    // "Extra-planar" where a type should be.
    for (const char *t : {"monstro", "modelo"}) {
        EXPECT_EQ(one(std::string("select count(*) from ") + t + " where TIPO glob '*[Ee]xtra*planar*' "
                      "and TIPO <> 'Extra-Planar'"),
                  "0")
            << t;
        // The opposite rule for subtypes: any hyphenated spelling is refused, with a capital or a
        // small p.
        EXPECT_EQ(one(std::string("select count(*) from ") + t + " where SUBTIPO glob '*[Ee]xtra-[Pp]lanar*'"), "0")
            << t;
    }
    // The pattern leaves out the p, so it finds the entry whichever case that letter has, and the
    // comparison then fixes the exact spelling.
    EXPECT_EQ(one("select NOME from tipo where NOME glob '*[Ee]xtra*lanar*'"), "Extra-Planar");
    // A floor, not an exact count: the two checks above would also succeed if the creatures had
    // lost these values altogether.
    EXPECT_GE(std::stoi(one("select count(*) from monstro where TIPO = 'Extra-Planar' and SUBTIPO like '%Extraplanar%'")),
              90);
}

// The pages escape what they show, so a tag would be read as text.
TEST_F(PortugueseTexts, DescriptionsHoldNoHtml)
{
    // The word boundary after the tag name keeps the rule codes out. In "<ID in (34,63)>" the "i"
    // is followed by "D", so it is not the tag "i", and "<BC>" is not "b" for the same reason.
    // Attributes, closing tags and capitals are all accepted as tags.
    const std::regex tag(R"(<\s*/?\s*(p|div|h[1-6]|table|tr|td|th|br|b|i|u|ul|ol|li|span|a|em|strong|sup|sub|font)\b[^>]*>)",
                         std::regex::icase);
    for (const char *table : {"magias", "talento", "classe", "pericias", "dominio", "item"}) {
        IdSet tagged;
        // The LIKE is a cheap first filter that keeps texts with a "<" somewhere before a ">"; the
        // regex then decides whether it is a tag.
        for (auto &r : rows(std::string("select ID, DESCRICAO from ") + table + " where DESCRICAO like '%<%>%'"))
            if (std::regex_search(r[1], tag))
                tagged.insert(std::stol(r[0]));
        EXPECT_TRUE(tagged.empty()) << table << ":" << listed(tagged);
    }
}

TEST_F(PortugueseTexts, CastingTimesAreTheWordsThePageWritesOut)
{
    // regex_match must consume the whole value, so "1 Ação Rápida" is accepted although a shorter
    // alternative comes first, and "10 Min" passes where "10 minutos" does not. A null time is
    // read as an empty text, matches no form and has its id reported.
    const std::regex word(R"(1 Ação|1 Ação Rápida|1 Ação Imediata|Rodada|Livre|\d+ (Rod|Min|Hrs|Dias)|Veja o texto)");
    IdSet other;
    for (auto &r : rows("select ID, coalesce(FORMULACAO,'') from magias"))
        if (!std::regex_match(r[1], word))
            other.insert(std::stol(r[0]));
    EXPECT_TRUE(other.empty()) << listed(other);
}

TEST_F(PortugueseTexts, DescriptorsComeFromOneList)
{
    // Accents and capitals must agree exactly, as the set compares whole strings. A new descriptor
    // has to be added here before a spell may use it.
    const std::set<std::string> list = {
        "Ácido", "Água", "Ar", "Eletricidade", "Fogo", "Frio", "Luz", "Sônico", "Terra", "Trevas", "Bem", "Mal",
        "Caos", "Ordem", "Energia", "Medo", "Morte", "Cura", "Teletransporte", "Ação Mental", "Dependente de Idioma",
        "Criação", "Chamado", "Convocação", "Compulsão", "Encanto", "Ideia", "Sensação", "Padrão", "Fantasma",
        "Sombra", "Vidência", "Veja o texto"};
    std::set<std::string> other;
    // Manoeuvres use the field for their kind (ManoeuvreData checks those words).
    for (auto &r : rows("select ELEMENTO_TIPO from magias where coalesce(ELEMENTO_TIPO,'') <> '' "
                        "and coalesce(FILTRO,'') <> 'Manobra'")) {
        // "Ação Mental, Medo" is split at the comma into two items, and the space before "Medo" is
        // removed. Spaces at the end are kept, so "Medo " would be reported, and so would an empty
        // item between two commas.
        std::istringstream in(r[0]);
        std::string item;
        while (std::getline(in, item, ',')) {
            item.erase(0, item.find_first_not_of(' '));
            if (!list.count(item))
                other.insert(item);
        }
    }
    // The message is built only when the check fails, that is when the set has an element, so
    // reading its first one is valid. Only that first word is shown.
    EXPECT_TRUE(other.empty()) << *other.begin();
}

// The amount rule: FIXO + NUM x (level / NIV), the parts that are set.
double amount(const std::string &fixo, const std::string &num, const std::string &niv, int level)
{
    // stod throws on an empty string, so each part is converted only after this test finds a digit
    // in it. A part without digits counts as not set.
    const auto digits = [](const std::string &s) { return s.find_first_of("0123456789") != std::string::npos; };
    const double f = digits(fixo) ? std::stod(fixo) : 0;
    // NUM and NIV work only as a pair: if one is missing, the growth with the level is dropped and
    // FIXO alone remains, or 0 when that is not set either.
    if (!digits(num) || !digits(niv))
        return f;
    // The division is between whole numbers and rounds down before NUM multiplies it. With FIXO 3,
    // NUM 1, NIV 2 and level 5, 5 / 2 gives 2 and the amount is 5. NIV must be at least 1.
    return f + std::stod(num) * (level / std::stoi(niv));
}

// Rounds of a duration at a caster level, the way the cast reads DUR_DESC.
double roundsAt(const std::string &desc, const std::string &fixo, const std::string &num, const std::string &niv,
                int level)
{
    double rounds = amount(fixo, num, niv, level);
    std::string low;
    for (unsigned char c : desc)
        low += static_cast<char>(std::tolower(c));
    // The long units are tested first and their amount is ignored, so a text naming one of them
    // lasts 999 rounds even if it also holds "min" or "inst". "Perm" has no amount at all and
    // still gives 999.
    if (low.find("dia") != std::string::npos || low.find("hrs") != std::string::npos ||
        low.find("ano") != std::string::npos || low.find("perm") != std::string::npos)
        return 999;
    // One minute is ten rounds: "Min $" with NUM 10 and NIV 1 at level 5 is 10 x 5 = 50 minutes,
    // or 500 rounds.
    if (low.find("min") != std::string::npos)
        return rounds * 10;
    if (low.find("inst") != std::string::npos)
        return 0;
    // With no unit recognised the amount is already in rounds. "Conc, até Rod $" ends here, with 5
    // at level 5.
    return rounds;
}

TEST_F(PortugueseTexts, DurationsGiveTheirRoundsAtLevelFive)
{
    struct Case {
        std::string desc, num, niv;
        double rounds;
    };
    // The expected values are for caster level 5 with FIXO not set. They are whole numbers, so
    // comparing them exactly as doubles is sound.
    const std::vector<Case> cases = {{"Min $", "1", "1", 50}, {"Min $", "10", "1", 500}, {"Hrs $", "1", "1", 999},
                                     {"Rod $", "1", "1", 5},  {"Dias $", "1", "1", 999}, {"Inst", "", "", 0},
                                     {"Perm", "", "", 999},   {"Conc, até Rod $", "1", "1", 5}};
    for (const auto &c : cases) {
        const auto found = rows("select DUR_DESC, coalesce(DUR_FIXO,''), coalesce(DUR_NUM,''), coalesce(DUR_NIV,'') "
                                "from magias where DUR_DESC = '" + c.desc + "' and coalesce(DUR_NUM,'') = '" + c.num +
                                "' and coalesce(DUR_NIV,'') = '" + c.niv + "' and coalesce(DUR_FIXO,'') = ''");
        // A case that no spell uses would leave the loop below with nothing to compare, so each
        // spelling must occur in the data at least once.
        EXPECT_FALSE(found.empty()) << c.desc;
        for (auto &r : found)
            EXPECT_EQ(roundsAt(r[0], r[1], r[2], r[3], 5), c.rounds) << c.desc << ' ' << c.num << '/' << c.niv;
    }
    // A duration in English words reads as its bare amount: "1 hour/level" would last 5 rounds.
    EXPECT_EQ(one("select count(*) from magias where lower(DUR_DESC) glob '*hour*' or lower(DUR_DESC) glob '*minute*'"
                  " or lower(DUR_DESC) glob '*round*' or lower(DUR_DESC) glob '*day*'"
                  " or lower(DUR_DESC) glob '*instantaneous*' or lower(DUR_DESC) glob '*permanent'"
                  " or lower(DUR_DESC) glob '*permanent[^e]*'"),
              "0");
}

TEST_F(PortugueseTexts, EveryDollarHasAnAmount)
{
    for (const char *g : {"AEA", "DUR"}) {
        const std::string p(g);
        // Either a fixed amount or the full pair NUM and NIV will do, the same parts that amount()
        // reads. NUM without NIV is not enough.
        EXPECT_EQ(one("select count(*) from magias where " + p + "_DESC like '%$%' and not (coalesce(" + p +
                      "_FIXO,'') glob '*[0-9]*' or (coalesce(" + p + "_NUM,'') glob '*[0-9]*' and coalesce(" + p +
                      "_NIV,'') glob '*[0-9]*'))"),
                  "0")
            << p;
    }
    // An amount that grows with the level carries its parts ("1 creature/level" is "$ criaturas", 1, 1).
    for (const char *g : {"AEA", "DUR"}) {
        const std::string p(g);
        // A text that still mentions "nível" or "níveis" describes growth, and it needs NUM even
        // when it has no "$". Null and empty count alike as missing.
        EXPECT_EQ(one("select count(*) from magias where (" + p + "_DESC like '%nível%' or " + p +
                      "_DESC like '%níveis%') and coalesce(" + p + "_NUM,'') = ''"),
                  "0")
            << p;
    }
}

// Targets and areas read as Portuguese sentences: the article and "outro" agree with the
// feminine nouns, a size comes after its noun with "de", and one "$" takes the amount.
TEST_F(PortugueseTexts, TargetsAndAreasReadAsPortuguese)
{
    const std::regex ordem(
        R"(\b([Uu]m|[Tt]odos|[Oo]utro|[Dd]ois|[Aa]lgum|[Nn]enhum) (outro )?(criatura|arma|pessoa|esfera|linha|explosão|área|)"
        R"(parede|porta|planta|pedra|árvore|coisa|cópia)s?\b|\bm (raio|diâmetro|comprimento|largura|altura)\b|)"
        R"(\buma volume\b|\d m de comprimento vertical)");
    std::string erradas;
    // The second condition counts the "$" signs: a text with two of them is reported even when its
    // grammar is right. Every hit is collected with its id, so one failure shows the full list of
    // texts to correct.
    for (const auto &r : rows("select ID, AEA_DESC from magias where AEA_DESC is not null"))
        if (std::regex_search(r[1], ordem) || std::count(r[1].begin(), r[1].end(), '$') > 1)
            erradas += r[0] + " " + r[1] + "\n";
    EXPECT_EQ(erradas, "");
    EXPECT_EQ(one("select AEA_DESC from magias where MAGIA = 'Confusão'"),
              "Todas as criaturas numa explosão de 4,5 m de raio");
}

TEST_F(PortugueseTexts, FireballAndBullsStrength)
{
    // Comparing the complete result also checks that the id gives exactly one row. The ids are
    // fixed, so renumbering the spells breaks this test.
    EXPECT_EQ(rows("select FORMULACAO, ALCANCE, DUR_DESC, ELEMENTO_TIPO from magias where ID = 296"),
              (Rows{{"1 Ação", "Longo", "Inst", "Fogo"}}));
    // FIXO has to be empty: by the amount rule a value there would be added to the minute per
    // level.
    EXPECT_EQ(rows("select DUR_DESC, DUR_NUM, DUR_NIV, coalesce(DUR_FIXO,'') from magias where ID = 144"),
              (Rows{{"Min $", "1", "1", ""}}));
}

TEST_F(PortugueseTexts, NamesAPlayerReads)
{
    // Each query gives one value, compared as text. The BUSCA cases show the form of a search key:
    // small letters without accents, with "10º" written "10o". The counts of "0" refuse entries
    // that begin with a conjunction, the sign of a list cut in the wrong place.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"select TALENTO from talento where ID = 290", "Tiro Certeiro"},
        {"select min(ID) from talento where BUSCA = 'tiro certeiro'", "290"},
        {"select TALENTO from talento where ID = 336", "Ataque Alinhado"},
        {"select PERICIA from pericias where ID = 53", "Auto-hipnose"},
        {"select CLASSE from classe where ID = 117", "Mestre dos Mefites"},
        {"select MAGIA from magias where ID = 506", "Olhos Observadores Maiores"},
        {"select ITEM from item where ID = 351", "Poção de Resistência a Elementos 10/Ácido"},
        {"select BUSCA from item where ID = 351", "pocao de resistencia a elementos 10/acido"},
        {"select ITEM from item where ID = 782", "Pergaminho de Círculo Mágico contra o Caos (Arcano)"},
        {"select MONSTRO from monstro where ID = 437", "Senhor das Múmias, Clérigo de 10º Nível"},
        {"select BUSCA from monstro where ID = 437", "senhor das mumias, clerigo de 10o nivel"},
        // The stat block's "resistance to acid 10, cold 10, and fire 10" is one entry.
        {"select count(*) from especiais where NOME like 'and %' or NOME like 'e %' or NOME like 'or %'", "0"},
        {"select count(*) from especiais where NOME like '%charm%' or NOME like 'Imunidade a mágica'", "0"},
        {"select count(*) from especiais where NOME like '%Similares a Magia%'", "0"},
    };
    for (const auto &[sql, want] : cases)
        EXPECT_EQ(one(sql), want) << sql;
}

// A domain list gives one spell per level. The source's lists write names their own way
// ("mass heal", "greater teleport", "blindness", notes in brackets); the only levels left
// empty are those whose spell is not in the catalogue at all.
TEST_F(PortugueseTexts, DomainListsHaveASpellPerLevel)
{
    // The values are the levels that are present, not those missing: "Encanto" has no 4,
    // "Libertação" no 9, "Loucura" no 1 and "Runa" no 8. When such a spell joins the catalogue and
    // its domain list, the entry here must go.
    const std::map<std::string, std::string> gaps = {
        {"Encanto", "1,2,3,5,6,7,8,9"}, {"Libertação", "1,2,3,4,5,6,7,8"},
        {"Loucura", "2,3,4,5,6,7,8,9"}, {"Runa", "1,2,3,4,5,6,7,9"}};
    // The subquery sorts by level so that the joined text can be compared as a string. A level
    // with two spells fails as well, since it would appear twice, as in "1,2,3,3,4".
    for (auto &r : rows("select d.DOMINIO, group_concat(mc.NIVEL) from dominio d join "
                        "(select ID_DOM, NIVEL from magias_cla where ID_DOM is not null order by NIVEL) mc "
                        "on mc.ID_DOM = d.ID group by d.ID")) {
        const auto g = gaps.find(r[0]);
        EXPECT_EQ(r[1], g == gaps.end() ? "1,2,3,4,5,6,7,8,9" : g->second) << r[0];
    }
    // Spells whose names are easily lost when a list is matched to the catalogue. The count must
    // be 1, so a spell missing from the domain and one entered twice both fail.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Cura", "Cura Completa em Massa"}, {"Viagem", "Teletransporte Maior"},
        {"Trevas", "Cegueira/Surdez"},      {"Escamosos", "Presa Mágica Maior"}};
    for (const auto &[dominio, magia] : cases)
        EXPECT_EQ(one("select count(*) from magias_cla mc join dominio d on d.ID = mc.ID_DOM join magias m "
                      "on m.ID = mc.ID_MAG where d.DOMINIO = '" + dominio + "' and m.MAGIA = '" + magia + "'"),
                  "1")
            << dominio << ": " << magia;
}

// Classes and class features need a text to show; magic items other than potions, wands
// and scrolls too (those show their spell's page).
TEST_F(PortugueseTexts, RowsWithoutDescriptionAreOnlyThoseStillListed)
{
    // These keys name no real column; they are only labels for lines in the same pending file. The
    // coalesce on TIPO matters: comparing a null with 'Raça' gives null, and a class without a
    // type would drop out of the check.
    const std::vector<std::pair<std::string, std::string>> kinds = {
        {"classe.sem-descricao", "select ID from classe where coalesce(TIPO,'') <> 'Raça' and coalesce(DESCRICAO,'') = ''"},
        {"talento.sem-descricao", "select ID from talento where TIPO = 'Classe' and coalesce(DESCRICAO,'') = ''"},
        {"item.sem-descricao",
         "select ID from item where CLASSIFICACAO in ('Item Mágico Maravilhoso','Anel Mágico','Bastão Mágico',"
         "'Cajado Mágico','Amaldiçoado','Artefato','Arma Mágica') and coalesce(DESCRICAO,'') = ''"}};
    for (const auto &[key, sql] : kinds) {
        IdSet now;
        for (auto &r : rows(sql))
            now.insert(std::stol(r[0]));
        // Works in both directions here too: a new row without a description fails, and once a
        // listed one gets its text, its id must leave the file.
        expectOnlyListed(key, now);
    }
}

} // namespace
