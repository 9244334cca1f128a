#pragma once
// The benefit string: the tag language in which rules entries, active effects and the
// master's grants say what they do to their owner.
//   "<BC>|<BTP>20|<CA>3|<AC>-4|<TPA>ALL|<ALV>0|@label<BF>|<FOR>2|"
// A field is statements joined by "@"; a statement is items "<TAG>value|" in any order.
// Tags are found by plain, case-sensitive substring search of the bracketed word, and a
// value ends at the next "|".

#include <QString>
#include <QStringList>

namespace TagBen {

// Class markers.
inline const QString BC = QStringLiteral("<BC>");
inline const QString BFC = QStringLiteral("<BFC>");
inline const QString BF = QStringLiteral("<BF>");
inline const QString LST = QStringLiteral("<LST>");
inline const QString CNT = QStringLiteral("<CNT>");

// Tags the benefit interpreter acts on.
inline const QString BTP = QStringLiteral("<BTP>");
inline const QString MAG = QStringLiteral("<MAG>");
inline const QString PRC = QStringLiteral("<PRC>");
inline const QString PRCATR = QStringLiteral("<PRCATR>");
inline const QString TT = QStringLiteral("<TT>");
inline const QString HAB = QStringLiteral("<HAB>");
inline const QString ACA = QStringLiteral("<AÇA>");
inline const QString PFE = QStringLiteral("<PFE>");
inline const QString PDA = QStringLiteral("<PDA>");
inline const QString MAC = QStringLiteral("<MAC>");
inline const QString DEP = QStringLiteral("<DEP>");
inline const QString LID = QStringLiteral("<LID>");
inline const QString FOR = QStringLiteral("<FOR>");
inline const QString DES = QStringLiteral("<DES>");
inline const QString CON = QStringLiteral("<CON>");
inline const QString INT = QStringLiteral("<INT>");
inline const QString SAB = QStringLiteral("<SAB>");
inline const QString CAR = QStringLiteral("<CAR>");
inline const QString PRM = QStringLiteral("<PRM>");
inline const QString FORT = QStringLiteral("<FORT>");
inline const QString REF = QStringLiteral("<REF>");
inline const QString VON = QStringLiteral("<VON>");
inline const QString INI = QStringLiteral("<INI>");
inline const QString CA = QStringLiteral("<CA>");
inline const QString AC = QStringLiteral("<AC>");
inline const QString DN = QStringLiteral("<DN>");
inline const QString CSD = QStringLiteral("<CSD>");
inline const QString MMC = QStringLiteral("<MMC>");
inline const QString MDC = QStringLiteral("<MDC>");
inline const QString ACD = QStringLiteral("<ACD>");
inline const QString RM = QStringLiteral("<RM>");
inline const QString RD = QStringLiteral("<RD>");
inline const QString PV = QStringLiteral("<PV>");
inline const QString NV = QStringLiteral("<NV>");
inline const QString RCA = QStringLiteral("<RCA>");
inline const QString CUR = QStringLiteral("<CUR>");
inline const QString ENM = QStringLiteral("<ENM>");
inline const QString ATR = QStringLiteral("<ATR>");
inline const QString NC = QStringLiteral("<NC>");
inline const QString CD = QStringLiteral("<CD>");
inline const QString ELE = QStringLiteral("<ELE>");
inline const QString CTP = QStringLiteral("<CTP>");
inline const QString CST = QStringLiteral("<CST>");
inline const QString MOV = QStringLiteral("<MOV>");
inline const QString VTP = QStringLiteral("<VTP>");
inline const QString TAL = QStringLiteral("<TAL>");
inline const QString DTM = QStringLiteral("<DTM>");
inline const QString ATM = QStringLiteral("<ATM>");
inline const QString SPC = QStringLiteral("<SPC>");
inline const QString ASP = QStringLiteral("<ASP>");
inline const QString ACM = QStringLiteral("<ACM>");
inline const QString AEX = QStringLiteral("<AEX>");
inline const QString ARL = QStringLiteral("<ARL>");
inline const QString ARDL = QStringLiteral("<ARDL>");
inline const QString ARDM = QStringLiteral("<ARDM>");
inline const QString ARDP = QStringLiteral("<ARDP>");
inline const QString ESD = QStringLiteral("<ESD>");
inline const QString ESDC = QStringLiteral("<ESDC>");
inline const QString AES = QStringLiteral("<AES>");
inline const QString CDA = QStringLiteral("<CDA>");
inline const QString DAN = QStringLiteral("<DAN>");
inline const QString MAG_ARMA = QStringLiteral("|MAG|ARMA|");
// A weapon spell's command as its holder keeps it active: a benefit for the holder himself,
// so the actions service stores it and the interpreter finds the command in it.
inline QString ArmaAtiva(const QString &comando) { return QStringLiteral("<BC>|<ALV>0|<S>|") + comando; }

// Statistics that only have rows (no tag of their own in the data).
inline const QString AAC = QStringLiteral("<AAC>");
inline const QString ADN = QStringLiteral("<ADN>");

// Tags carried for other parts of the program.
inline const QString TPA = QStringLiteral("<TPA>");
inline const QString ALV = QStringLiteral("<ALV>");
inline const QString STS = QStringLiteral("<STS>");
inline const QString STO = QStringLiteral("<STO>");
inline const QString MTT = QStringLiteral("<MTT>");
inline const QString HSM = QStringLiteral("<HSM>");
inline const QString NTA = QStringLiteral("<NTA>");
inline const QString ESP = QStringLiteral("<ESP>");
inline const QString DIA = QStringLiteral("<DIA>");

// Item marks: fixed and conditional halves of a "<BFC>" field; targets and actor.
inline const QString MarcaFixa = QStringLiteral("F#");
inline const QString MarcaCondicional = QStringLiteral("C#");
inline const QString MarcaAlvo = QStringLiteral("V#");
inline const QString MarcaAtor = QStringLiteral("A#");

// The bonus-type code of a statement without "<BTP>": always adds up.
inline const QString SemTipo = QStringLiteral("CUM");

}

namespace Uteis {

// The statements of a field, in order. Text between an "@" and the next "<" is a label
// and is dropped; statements left empty are skipped.
QStringList BenefitStatements(const QString &campo);

// Whether the bracketed tag occurs anywhere in the statement.
bool HasTag(const QString &tag, const QString &declaracao);

// The tag's value read as a plain whole number (optional sign, blanks around allowed);
// padrao when the tag is absent, unclosed or its value is not a number.
int TagInteger(const QString &tag, const QString &declaracao, int padrao = 0);

// A formula evaluated for the owner: modo 1 the open character, 2 the creature being
// computed; idClasse picks the class whose level NV and NIV read (0: character level).
// Unreadable formulas give 0; a fraction is cut toward zero.
int FormulaValue(const QString &formula, int modo, int idClasse);
// The same over the tag's value.
int TagFormula(const QString &tag, const QString &declaracao, int modo, int idClasse);

// "46[2](Faro)" -> id 46, value "2". The id is the whole number before the first "[" or
// "(" (0 when that text is anything else: "3;", "x", "5 or 1=1"); the value is the text
// between the first "[" and the next "]" (empty without them).
struct IdValor {
    int id = 0;
    QString valor;
};
IdValor ReadIdValue(const QString &elemento);
// The specialty a skill element names in parentheses, "38[2](Alquimia)" -> "Alquimia";
// empty without one and for "(Escolher ...)".
QString ElementSpecialty(const QString &elemento);
// The statistic of a bonus to one specialty of a skill, "<PRC>(alquimia)": kept apart from
// "<PRC>", so that only the skill row of that specialty adds it (case and accents aside).
QString SkillSpecialtyTag(const QString &especialidade);
// A text that is only a whole number of up to nine digits (blanks around allowed); else 0.
int WholeId(const QString &texto);
// The id of an origin key, the whole number after its first "_" ("ITM_5" -> 5), marks of
// a further time aside ("TAL_63+" -> 63); 0 when there is none ("ITM_5 or 1=1", "ATQ_x").
int OriginId(const QString &origem);

// Elements of a list value: split at ",". With umPontoEVirgula the first ";" separates
// too (the skill list accepts one); later ones stay inside their element.
QStringList ListElements(const QString &valor, bool umPontoEVirgula = false);

// Bonus-type code of a statement: the ABREV of the "<BTP>" row of the bonus table, "CUM"
// without "<BTP>". An id with no row gives an empty code, which stores nothing.
QString StatementBonusType(const QString &declaracao);

// Writes a field as every writer must: the class marker first, every item closed by "|".
QString WriteBenefit(const QString &marcador, const QList<QPair<QString, QString>> &itens);

}
