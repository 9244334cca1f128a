/*
 * Builds the open character's feat table in EstadoPersonagem().talentos and then lays the sheet's
 * stored choices over it. SetaTalentos recreates the special qualities and the table, adding rows
 * from race and templates, then flaws, then each level. MontaTalentos must follow it: row n takes
 * sheet slot n, so the order in which rows are appended is what ties a stored choice to its place.
 * Choices waiting in Uteis::EscolhasPendentes are placed last, and the table is then written back
 * and saved. Rule lookups go through Consulta, which turns each record into a list of text cells.
 */
#include "Talentos.h"

#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "Especiais.h"
#include "Ficha.h"
#include "Formulas.h"
#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "Listas.h"
#include "RecordText.h"
#include "RegistrosFicha.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Talentos {

namespace {

using Linhas = QVector<QStringList>;

// Rows of a statement whose values are all bound; a failure is logged and reads as no rows.
template <typename Liga>
Linhas Consulta(const QString &sql, Liga liga)
{
    Linhas r;
    try {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        liga(q);
        // Every row gets as many cells as the statement has columns, so callers index them
        // directly. A NULL becomes empty text and cannot be told from a blank value.
        const int n = q.colunas();
        while (q.step()) {
            QStringList l;
            l.reserve(n);
            for (int i = 0; i < n; ++i)
                l << (q.nulo(i) ? QString() : RecordText::SqliteValue(q.handle(), i));
            r << l;
        }
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Talentos: "), e);
    }
    return r;
}

// A whole number, as ids and class levels must be before they reach a statement.
std::optional<qint64> Inteiro(const QString &texto)
{
    // Surrounding blanks are accepted, so " 12 " gives 12; empty text and "12a" give no value.
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// Zero means no id in these tables, so it is refused along with text that is not a number.
std::optional<qint64> Id(const QString &texto)
{
    const auto n = Inteiro(texto);
    return n && *n != 0 ? n : std::nullopt;
}

bool TemDigito(const QString &texto)
{
    for (const QChar c : texto)
        if (c.isDigit())
            return true;
    return false;
}

QString DoisDigitos(int n) { return Uteis::PadZeros(QString::number(n), 2); }

// The new row has ColTalento::Colunas empty cells. The reference points into the table and may
// dangle after the next append, so callers finish one row before adding another.
QStringList &Anexa(Tabela &t)
{
    t.append(QStringList(ColTalento::Colunas));
    return t.last();
}

// Raises the flag and never lowers it; SetaTalentos clears it before the rows are built, so one
// matching text anywhere is enough.
void Dominio(const QString &texto)
{
    if (texto.toLower().contains(QString::fromUtf8("domínio")))
        EstadoPersonagem().dominio = true;
}

// Collects feat ids in the character's overall list. This code only inserts; rebuilding the feat
// table does not empty that list.
void AddTal(const QString &id)
{
    if (!id.trimmed().isEmpty())
        EstadoPersonagem().PerAllTal = Uteis::ListInsertSorted(id.trimmed(), EstadoPersonagem().PerAllTal);
}

QString NomeClasse(const QString &id) { return Regras::Nome(QStringLiteral("classe"), QStringLiteral("CLASSE"), id); }
QString MagTipo(const QString &id) { return Regras::Nome(QStringLiteral("classe"), QStringLiteral("MAG_TIPO"), id); }

// The rules database writes "Psiônica"; older rows said "Psiônicas".
bool Psionica(const QString &magTipo)
{
    return magTipo == QString::fromUtf8("Psiônica") || magTipo == QString::fromUtf8("Psiônicas");
}

// An unknown name, like a failed query, gives 0, which is why callers accept only ids from 1 up.
qint64 IdTipo(const QString &nome)
{
    const Linhas r = Consulta(QStringLiteral("SELECT ID FROM tipo WHERE NOME = ?"),
                              [&](Sql::Comando &q) { q.bind(1, nome); });
    return r.isEmpty() ? 0 : r[0][0].toLongLong();
}

// The condition "COL = ? or COL = ? ..." and its values.
using Condicoes = QVector<std::pair<const char *, qint64>>;

// The column names are literals from this code and the values stay as placeholders: a creature and
// one template give "ID_MON = ? OR ID_MOD = ?". An empty list gives empty text, so a caller must
// have at least one condition.
QString Where(const Condicoes &c)
{
    QStringList partes;
    for (const auto &[coluna, id] : c)
        partes << QLatin1String(coluna) + QStringLiteral(" = ?");
    return partes.join(QStringLiteral(" OR "));
}

// Parameters count from 1 and follow the list's order, so it must be the same list that Where
// turned into text.
void Liga(Sql::Comando &q, const Condicoes &c)
{
    int i = 1;
    for (const auto &par : c)
        q.bind(i++, par.second);
}

// Step 2: qualities of the race's creature, the templates, the type and its subtypes.
void Qualidades()
{
    const TEstadoPersonagem &e = EstadoPersonagem();
    Condicoes c;
    if (const auto id = Id(e.idMonstroRaca))
        c.append({"ID_MON", *id});
    // Template fields may hold other characters around the number, so the digits are extracted:
    // "x12" is looked up as 12. Fields without a digit are passed over.
    for (const QString *m : {&e.idModelo, &e.idModelo2})
        if (TemDigito(*m))
            if (const auto id = Id(Uteis::DigitsOnly(*m)))
                c.append({"ID_MOD", *id});
    // The creature type and its subtypes are both looked up in the tipo table and both matched
    // through ID_STP.
    if (!e.tipoCriatura.isEmpty())
        if (const qint64 id = IdTipo(e.tipoCriatura); id >= 1)
            c.append({"ID_STP", id});
    // The list may name the main type by a mark: with type "Dragão", "<TIPO>,Fogo" becomes
    // "Dragão,Fogo". The 6 is the length of the mark, and only its first occurrence is replaced.
    QString subtipos = e.subtiposCriatura;
    const qsizetype p = subtipos.indexOf(QStringLiteral("<TIPO>"));
    if (p >= 0)
        subtipos.replace(p, 6, e.tipoCriatura);
    for (const QString &s : subtipos.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const QString nome = s.trimmed(); !nome.isEmpty())
            if (const qint64 id = IdTipo(nome); id >= 1)
                c.append({"ID_STP", id});
    // With no conditions the statement would end in an empty WHERE, which SQLite rejects.
    if (c.isEmpty())
        return;
    const Linhas r = Consulta(QStringLiteral("SELECT ID,AQ,NOME,COMPLEMENTO,TESTE,HAB_CD,EFEITO,QTD_DADO,DADO,XFOR,"
                                             "BENEFICIOS FROM especiais WHERE ")
                                  + Where(c) + QStringLiteral(" ORDER BY ID"),
                              [&](Sql::Comando &q) { Liga(q, c); });
    // The arguments follow AddSpecialQuality's order, not the SELECT's: BENEFICIOS, the last
    // column read, goes in fifth. A change to the column list must keep these indexes in step.
    for (const QStringList &l : r)
        Uteis::AddSpecialQuality(l[0], l[1], l[2], l[3], l[10], QStringLiteral("P"), l[4], l[5], l[6], l[7], l[8],
                                 l[9]);
}

// Step 4: feats of the race's creature and of the templates.
void TalentosRaca()
{
    TEstadoPersonagem &e = EstadoPersonagem();
    // The race's creature is the entry condition: without it no row is added, not even for
    // templates, and the second template counts only when the first is set.
    const auto mon = Id(e.idMonstroRaca);
    if (!mon)
        return;
    Condicoes c{{"ID_MON", *mon}};
    const auto mod1 = Id(e.idModelo);
    const auto mod2 = Id(e.idModelo2);
    if (mod1) {
        c.append({"ID_MOD", *mod1});
        if (mod2)
            c.append({"ID_MOD", *mod2});
    }
    // The order fixes the row numbers that MontaTalentos matches with the sheet's slots. SQLite
    // sorts NULL first, so feats without a template value come before those with one.
    const QString ordem = mod1 ? QStringLiteral(" ORDER BY ID_MOD, ID_MON, ID") : QStringLiteral(" ORDER BY ID");
    const Linhas r = Consulta(QStringLiteral("SELECT ID_TAL,TIPO,ID_MON,ID_MOD FROM monstro_tal WHERE ") + Where(c)
                                  + ordem,
                              [&](Sql::Comando &q) { Liga(q, c); });
    for (const QStringList &l : r) {
        QString tipo = l[1];
        const bool temMon = Id(l[2]).has_value();
        const bool temMod = Id(l[3]).has_value();
        // A creature's own feat needs the "<A>" mark to enter the table; a feat tied to a template
        // enters without it.
        if (!tipo.contains(QStringLiteral("<A>")) && !temMod)
            continue;
        QStringList &linha = Anexa(e.talentos);
        // The template's name is shown only when the record names no creature; otherwise the
        // race's name is used.
        const QString origem = !temMon && temMod
                                   ? Regras::Nome(QStringLiteral("modelo"), QStringLiteral("MODELO"), l[3].trimmed())
                                   : e.nomeRaca;
        linha[ColTalento::Origem] = origem;
        linha[ColTalento::DV] = QStringLiteral("1");
        // The human record becomes an open choice. It leaves before AddTal and without an id,
        // since the feat is known only once the player has picked it.
        if (l[2].trimmed() == QLatin1String(Humano)) {
            linha[ColTalento::Texto] = QStringLiteral("Escolher - Talento Adicional de Humano");
            linha[ColTalento::Edita] = QStringLiteral("S");
            continue;
        }
        AddTal(l[0]);
        linha[ColTalento::Id] = l[0];
        QString texto = Uteis::FeatLookup(l[0], QStringLiteral("TALENTO"), QString());
        // A bonus feat is a choice too: for an origin "Elfo" the text becomes "Escolher - Talento
        // Adicional de Elfo". Adding "<S>" here is what makes Edita come out as "S" below.
        if (texto.contains(QStringLiteral("Talento Adicional"))) {
            texto = QStringLiteral("Escolher - ") + texto + QStringLiteral(" de ") + origem;
            if (!tipo.contains(QStringLiteral("<S>")))
                tipo += QStringLiteral("<S>");
        }
        linha[ColTalento::Texto] = texto;
        linha[ColTalento::Edita] = tipo.contains(QStringLiteral("<S>")) ? QStringLiteral("S") : QStringLiteral("N");
        // The marks go only after Edita has read "<S>", leaving the feat's parameter:
        // "<A><S>Espada" gives Edita "S" and Tipo "Espada".
        for (const QString &marca : {QStringLiteral("<A>"), QStringLiteral("<S>")})
            if (const qsizetype p = tipo.indexOf(marca); p >= 0)
                tipo.remove(p, marca.size());
        linha[ColTalento::Tipo] = tipo;
        Dominio(texto);
    }
}

void Defeitos()
{
    // The house rule sets how many flaws count, with three as the ceiling. A filled flaw grants
    // one free feat choice; an empty one adds no row, so filling it later moves the rows after it.
    const int n = std::min(Campanha().vDefeitos, 3);
    const TFicha f;
    for (int k = 1; k <= n; ++k) {
        if (f.Texto(QStringLiteral("Persona"), QStringLiteral("Defeito") + DoisDigitos(k)).isEmpty())
            continue;
        QStringList &linha = Anexa(EstadoPersonagem().talentos);
        linha[ColTalento::Texto] = QStringLiteral("Escolher - Talento Adicional pelo Defeito ") + DoisDigitos(k);
        linha[ColTalento::Edita] = QStringLiteral("S");
        linha[ColTalento::DV] = QStringLiteral("1");
    }
}

// The master's "<NTA>count[level]|": extra feats at one character level.
std::pair<int, int> ExtrasMestre()
{
    const QString bonus = TFicha().BonusMestre();
    if (!bonus.contains(QStringLiteral("<NTA>")))
        return {0, 0};
    const QString v = Uteis::TagValue(QStringLiteral("<NTA>"), bonus);
    // "2[5]" gives two feats at level 5. A bare "2" gives level 0, which no level row matches
    // because Niveis counts from 1, so no feat is added.
    const qsizetype a = v.indexOf(QLatin1Char('['));
    const qsizetype f = v.indexOf(QLatin1Char(']'), a + 1);
    const int qtd = Inteiro(a < 0 ? v : v.left(a)).value_or(0);
    const int nivel = a >= 0 && f > a ? int(Inteiro(v.mid(a + 1, f - a - 1)).value_or(0)) : 0;
    return {qtd, nivel};
}

// Class features with these ids open a choice row instead of a fixed feature.
const char *const Escolhas[] = {"1664", "2277", "2432", "2435", "800"};

constexpr const char *Analfabetismo = "427";

// A barbarian who gains a level in any other class learns to read and write.
bool SoDaClasse(const QString &idClasse)
{
    // Row 0 is skipped and blank class cells are ignored. Ids are compared as numbers, so
    // different spacing or leading zeros do not count as another class.
    const Tabela &niveis = EstadoPersonagem().niveis;
    for (int j = 1; j < niveis.size(); ++j) {
        const QString id = niveis[j].value(ColNivel::IdClasse).trimmed();
        if (!id.isEmpty() && Inteiro(id) != Inteiro(idClasse))
            return false;
    }
    return true;
}

// Step 7.2: the class features of one level row.
void Caracteristicas(int j, const QString &idClasse, const QString &nivelClasse, const QString &nomeClasse)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    const auto cla = Inteiro(idClasse);
    const auto niv = Inteiro(nivelClasse);
    if (!cla || !niv)
        return;
    // Ordering by ID keeps the features of a level in the same sequence on each rebuild, which the
    // slot numbers on the sheet depend on.
    const Linhas r = Consulta(QStringLiteral("SELECT ID_TAL,ID_TB,TAL_DIA,TAL_DESC,TAL_BONUS FROM classe_niv_tal "
                                             "WHERE ID_CLA = ? AND NIVEL = ? ORDER BY NIVEL DESC, ID"),
                              [&](Sql::Comando &q) { q.bind(1, *cla).bind(2, *niv); });
    for (const QStringList &l : r) {
        const QString &idTal = l[0];
        if (idTal == QLatin1String(Analfabetismo) && !SoDaClasse(idClasse))
            continue;
        AddTal(idTal);
        AddTal(l[1]);
        QStringList &linha = Anexa(e.talentos);
        linha[ColTalento::Id] = idTal;
        linha[ColTalento::Origem] = nomeClasse;
        linha[ColTalento::DV] = QString::number(j);
        linha[ColTalento::TextoClasse] = Uteis::ClassFeatureText(idTal, QString(), nomeClasse);
        const QString nome = Uteis::FeatLookup(idTal, QStringLiteral("TALENTO"), QString());
        bool escolha = false;
        for (const char *id : Escolhas)
            escolha = escolha || idTal == QLatin1String(id);
        if (escolha) {
            // The origin carries the class level, as in "Ranger_2", and EscolhaEstilo recognises
            // the ranger's style row by exactly that text. Id 2435 keeps the plain class name.
            if (idTal != QLatin1String("2435"))
                linha[ColTalento::Origem] = nomeClasse + QLatin1Char('_') + nivelClasse;
            linha[ColTalento::Texto] = QStringLiteral("Escolher - ") + nome + QLatin1Char(' ') + DoisDigitos(j);
            linha[ColTalento::Edita] = QStringLiteral("S");
            Dominio(linha[ColTalento::Texto]);
            continue;
        }
        Dominio(nome);
        const QString &dia = l[2];
        const QString &desc = l[3];
        const QString &bonus = l[4];
        QString texto = nome;
        if (!desc.trimmed().isEmpty()) {
            // How the parts join: a description without a bonus simply follows the name. With
            // bonus 3, "contra $ alvos" becomes "contra 3 alvos", while a description without "$"
            // gets the bonus in front, so "d6" with bonus 2 reads "2d6". A bonus alone is shown as
            // "+3".
            if (bonus.trimmed().isEmpty())
                texto = nome + QLatin1Char(' ') + desc;
            else if (desc.contains(QLatin1Char('$')))
                texto = nome + QLatin1Char(' ') + QString(desc).replace(desc.indexOf(QLatin1Char('$')), 1, bonus);
            else
                texto = nome + QLatin1Char(' ') + bonus + desc;
        } else if (!bonus.trimmed().isEmpty()) {
            texto = nome + QStringLiteral(" +") + bonus;
        }
        // The text shows the stored expression, such as "+1/dia", while UsosDia holds what
        // ValorVariavel works out from it for this class.
        if (!dia.trimmed().isEmpty()) {
            texto += QStringLiteral(" +") + dia + QStringLiteral("/dia");
            linha[ColTalento::UsosDia] = Uteis::ValorVariavel(dia, 1, int(*cla), 0);
        }
        linha[ColTalento::Texto] = texto;
        linha[ColTalento::Edita] = QStringLiteral("N");
        linha[ColTalento::IdTB] = l[1];
    }
}

// Step 7.3: a prestige class level that adds to an earlier caster class.
void NivelConjurador(int j, const QString &idClasse, const QString &nivelClasse, const QString &nomeClasse)
{
    const QString mag = MagTipo(idClasse);
    // Classes with casting of their own are left out; the remaining kinds say which earlier
    // casting class gains the level.
    if (mag.isEmpty() || mag == QLatin1String("Arcanas") || mag == QLatin1String("Divinas") || Psionica(mag))
        return;
    const auto cla = Inteiro(idClasse);
    const auto niv = Inteiro(nivelClasse);
    if (!cla || !niv)
        return;
    const Linhas r = Consulta(QStringLiteral("SELECT NCA FROM classe_niv WHERE ID_CLA = ? AND NIVEL = ?"),
                              [&](Sql::Comando &q) { q.bind(1, *cla).bind(2, *niv); });
    // Only class levels whose NCA is 1 raise the earlier caster class; a missing record counts as
    // no raise.
    if (r.isEmpty() || r[0][0].trimmed() != QLatin1String("1"))
        return;
    static const std::pair<const char *, const char *> textos[] = {
        {"Add_Arc", "+1 Nv. Classe Arcana Anterior"},
        {"Add_Div", "+1 Nv. Classe Divina Anterior"},
        {"Add_Psi", "+1 Nv. Classe Psiônica Anterior"},
        {"Qualquer", "+1 Nv. Classe Divina ou Arcana Anterior"},
        {"Ambas", "+1 Nv. Classe Divina e Arcana Anterior"},
    };
    QStringList &linha = Anexa(EstadoPersonagem().talentos);
    linha[ColTalento::Origem] = nomeClasse;
    for (const auto &[codigo, texto] : textos)
        if (mag == QLatin1String(codigo))
            linha[ColTalento::Texto] = QString::fromUtf8(texto);
    if (mag == QLatin1String("Ambas"))
        linha[ColTalento::Tipo] = QStringLiteral("Ambas");
    // Edita holds the casting kind here instead of "S" or "N". MontaTalentos therefore does not
    // take the row for a feat choice, and a slot without a feat id reaches Parametro.
    linha[ColTalento::Edita] = mag;
    linha[ColTalento::DV] = QString::number(j);
}

void Niveis()
{
    TEstadoPersonagem &e = EstadoPersonagem();
    const auto [extras, nivelExtras] = ExtrasMestre();
    // Row order within one level is features, caster level, ability point, level feat, then the
    // master's extras. Changing it would shift the sheet slots of everything after it.
    const Tabela niveis = e.niveis; // rows are appended to another table while this is read
    for (int j = 1; j < niveis.size(); ++j) {
        const QStringList &n = niveis[j];
        const QString idClasse = n.value(ColNivel::IdClasse).trimmed();
        if (idClasse.isEmpty())
            continue;
        const QString nivelClasse = n.value(ColNivel::NivelClasse).trimmed();
        const QString nome = NomeClasse(idClasse);
        // A class whose record says it takes domains (the cleric) opens the domain choice
        // from its first level; a feature row would move the feat slots stored by position.
        if (Regras::Nome(QStringLiteral("classe"), QStringLiteral("OUTROS"), idClasse).contains(QString::fromUtf8("Domínios")))
            e.dominio = true;
        Caracteristicas(j, idClasse, nivelClasse, nome);
        NivelConjurador(j, idClasse, nivelClasse, nome);
        const QString nv = DoisDigitos(j);
        // Every fourth level gives an ability point; level 1 and every third level give a feat.
        // Level 12 meets both conditions and gets two rows, the ability point first.
        if (j % 4 == 0) {
            QStringList &l = Anexa(e.talentos);
            l[ColTalento::Origem] = QString::fromUtf8("Nível ") + nv;
            l[ColTalento::Texto] = QLatin1String(TextoPonto);
            l[ColTalento::Edita] = QStringLiteral("N");
            l[ColTalento::DV] = QString::number(j);
        }
        if (j == 1 || j % 3 == 0) {
            QStringList &l = Anexa(e.talentos);
            l[ColTalento::Origem] = QString::fromUtf8("Nível ") + nv;
            l[ColTalento::Texto] = QString::fromUtf8("Escolher - Talento do Nível ") + nv;
            l[ColTalento::Edita] = QStringLiteral("S");
            l[ColTalento::DV] = QString::number(j);
        }
        if (extras >= 1 && nivelExtras == j)
            for (int k = 1; k <= extras; ++k) {
                QStringList &l = Anexa(e.talentos);
                l[ColTalento::Texto] =
                    QStringLiteral("Escolher - Talento Extra ") + QString::number(k) + QStringLiteral(" do Mestre");
                l[ColTalento::Edita] = QStringLiteral("S");
                l[ColTalento::DV] = QStringLiteral("1");
            }
    }
}

QStringList Titulos()
{
    // Row 0 of the table holds these headings, so feats start at row 1 and line up with sheet slot
    // 1.
    return {QStringLiteral("ID_TAL"), QStringLiteral("Origem"), QStringLiteral("Talentos ou Habilidades"),
            QStringLiteral("Tipo"), QStringLiteral("Edita"), QStringLiteral("ID_TB"), QStringLiteral("DV"),
            QString(), QString(), QString()};
}

// Class names of the character's levels whose casting kind the caster-level row names.
QString ClassesConjuradoras(const QString &textoLinha)
{
    // Returns names with a leading comma each, such as ",Mago,Clérigo". A row that names both
    // Arcana and Divina collects classes of both kinds, and a class appears once for each of its
    // levels.
    const TEstadoPersonagem &e = EstadoPersonagem();
    QString r;
    for (int j = 1; j < e.niveis.size(); ++j) {
        const QString id = e.niveis[j].value(ColNivel::IdClasse).trimmed();
        if (Inteiro(id).value_or(0) <= 0)
            continue;
        const QString mag = MagTipo(id);
        const QString nome = NomeClasse(id);
        if (textoLinha.contains(QStringLiteral("Arcana")) && mag == QLatin1String("Arcanas"))
            r += QLatin1Char(',') + nome;
        if (textoLinha.contains(QStringLiteral("Divina")) && mag == QLatin1String("Divinas"))
            r += QLatin1Char(',') + nome;
        if (textoLinha.contains(QString::fromUtf8("Psiônica")) && Psionica(mag))
            r += QLatin1Char(',') + nome;
    }
    return r;
}

// Slot without a feat id: the parameter of an ability or caster-level row.
void Parametro(QStringList &linha, const QString &tp)
{
    if (tp.isEmpty())
        return;
    // The stored ability is compared without case or accents, so "Força" is found as "forca" and
    // kept as the sheet wrote it. Text not found in the list leaves the row unassigned.
    if (linha[ColTalento::Texto] == QLatin1String(TextoPonto)
        && QStringLiteral(" forca destreza constituicao inteligencia sabedoria carisma ")
               .contains(Uteis::StripAccents(tp.toLower())))
        linha[ColTalento::Tipo] = tp;
    // The chosen class must still be among the character's casting classes of the kind this row
    // raises; otherwise the stored choice is not taken.
    if (linha[ColTalento::Texto].contains(QStringLiteral("+1 Nv. Classe"))
        && ClassesConjuradoras(linha[ColTalento::Texto]).contains(tp))
        linha[ColTalento::Tipo] = tp;
}

// The ranger's level-2 choice row. The rules database grants it as choice feature 800,
// whose origin is "Ranger_2" at whatever character level the ranger took his second
// level; a row named "Ranger" at character level 2 is the form other choice ids take.
bool EscolhaEstilo(const QStringList &linha)
{
    const QString &origem = linha[ColTalento::Origem];
    return origem == QLatin1String("Ranger_2")
           || (origem == QLatin1String("Ranger") && linha[ColTalento::DV] == QLatin1String("2"));
}

// Step 2.1: each carried choice fills the first row that fits, and a row takes one.
bool AplicaPendentes()
{
    QList<QStringList> &pendentes = Uteis::EscolhasPendentes();
    if (pendentes.isEmpty())
        return false;
    Tabela &t = EstadoPersonagem().talentos;
    for (int n = 1; n < t.size(); ++n) {
        QStringList &linha = t[n];
        for (QStringList &p : pendentes) {
            // Entries may arrive with fewer cells; padding to three makes the indexes below valid.
            while (p.size() < 3)
                p.append(QString());
            // A used entry is blanked instead of removed, which keeps the list intact while it is
            // being walked; this test passes over it.
            if (p[0].isEmpty() && p[1].isEmpty())
                continue;
            // An ability entry is the word "Atributo", the ability and the level, so {"Atributo",
            // "Força", "4"} fits the ability row of level 4. A feat entry is the feat's name and
            // the level, so its level sits in the second cell.
            if (p[0] == QLatin1String("Atributo") && p[2] == linha[ColTalento::DV]
                && linha[ColTalento::Texto] == QLatin1String(TextoPonto)) {
                linha[ColTalento::Tipo] = p[1];
                p = QStringList(3);
                break;
            }
            if (p[1] == linha[ColTalento::DV] && linha[ColTalento::Edita] == QLatin1String("S")
                && linha[ColTalento::Texto].contains(QStringLiteral("Escolher"))) {
                const QString id = Uteis::FeatLookup(QString(), QStringLiteral("TALENTO"), p[0]);
                if (Inteiro(id).value_or(0) <= 0)
                    continue; // a feat the rules database does not know chooses nothing
                linha[ColTalento::Id] = id;
                // The name replaces the "Escolher" text, so the row no longer looks open to a
                // later pass.
                linha[ColTalento::Texto] = p[0];
                p = QStringList(3);
                break;
            }
        }
    }
    // Choices that found no row are dropped as well. The answer is true whenever there was
    // something pending, even if nothing fitted, and MontaTalentos then saves the sheet.
    pendentes.clear();
    return true;
}

}

void SetaTalentos()
{
    Uteis::Trace(QStringLiteral("TFrmCamPer.SetaTalentos"));
    TEstadoPersonagem &e = EstadoPersonagem();
    // Qualities and the domain flag are emptied first because the steps below only add to them or
    // raise it.
    e.qualidadesEspeciais.clear();
    e.dominio = false;
    Qualidades();
    e.talentos = {Titulos()};
    // These three calls fix the row numbering: race and templates first, then flaws, then levels.
    TalentosRaca();
    Defeitos();
    Niveis();
    Uteis::Trace(QStringLiteral("TFrmCamPer.SetaTalentos_End"));
}

FuncaoGrava &GanchoGravaFicha()
{
    // Returned by reference so the save can be replaced. The default reads the open character's id
    // when it is called, not when the hook is created.
    static FuncaoGrava g = [] { return Uteis::GravaFicha(Sessao().vID_PER); };
    return g;
}

void MontaTalentos()
{
    Uteis::Trace(QStringLiteral("TFrmCamPer.MontaTalentos"));
    TEstadoPersonagem &e = EstadoPersonagem();
    TFicha f;
    // Remembers the ranger's chosen style for rows further down; the style row therefore has to
    // come before the rows for 781 and 799 that depend on it.
    bool estiloCDA = false;
    for (int n = 1; n < e.talentos.size(); ++n) {
        QStringList &linha = e.talentos[n];
        const QString bruto = f.Texto(QStringLiteral("Talentos"), RegistroTalento::Chave(n));
        const TTalentoFicha s = f.Talento(n).value_or(TTalentoFicha{});
        // The stored id joins the overall feat list whatever the row turns out to be, before any
        // of the cases below.
        AddTal(s.id);
        // Done before the empty-slot test so that rows with nothing stored still get their feature
        // text.
        if (linha[ColTalento::TextoClasse].isEmpty() && TemDigito(linha[ColTalento::Id]))
            linha[ColTalento::TextoClasse] = Uteis::ClassFeatureText(linha[ColTalento::Id], QString(), QString());
        // An empty slot leaves the row as SetaTalentos built it, so an open choice keeps its
        // "Escolher" text.
        if (bruto.trimmed().isEmpty())
            continue;
        // On a choice row the stored feat replaces id, text, parameter and IdTB, while origin,
        // level and the Edita mark stay, so the choice can still be changed.
        if (linha[ColTalento::Edita] == QLatin1String("S") && !s.id.isEmpty()) {
            if (EscolhaEstilo(linha))
                estiloCDA = s.id == QLatin1String(EstiloCDA);
            linha[ColTalento::Id] = s.id;
            linha[ColTalento::Texto] = s.tal;
            linha[ColTalento::Tipo] = s.tp;
            linha[ColTalento::IdTB] = s.idTB;
        } else if (s.id == QLatin1String("781") || s.id == QLatin1String("799")) {
            // Stored ids 781 and 799 stand for feats decided by the style. With EstiloCDA chosen
            // they become 120 and 116, otherwise 392 and 393. The parameter and IdTB are cleared
            // because they do not belong to the substituted feat.
            const bool maior = s.id == QLatin1String("781");
            linha[ColTalento::Id] = estiloCDA ? (maior ? QStringLiteral("120") : QStringLiteral("116"))
                                              : (maior ? QStringLiteral("392") : QStringLiteral("393"));
            linha[ColTalento::Texto] =
                QString::fromUtf8(estiloCDA ? (maior ? "Combater com Múltiplas Armas Maior"
                                                     : "Combater com Duas Armas Aprimorado")
                                            : (maior ? "Tiro Múltiplo" : "Tiro Preciso"));
            linha[ColTalento::Tipo].clear();
            linha[ColTalento::IdTB].clear();
        } else if (!s.id.isEmpty()) {
            // The row's feat is fixed by the rules, so only the parameter is taken from the sheet
            // and the id and text stay as built.
            linha[ColTalento::Tipo] = s.tp;
        } else {
            Parametro(linha, s.tp);
        }
    }
    // Newly placed choices exist only in the table so far. The whole table, row 0 included, is
    // copied into the sheet's slots, so the next load finds each choice under its row number.
    if (AplicaPendentes()) {
        for (int n = 0; n < e.talentos.size(); ++n) {
            const QStringList &l = e.talentos[n];
            f.SetTalento(n, {l[ColTalento::Id], l[ColTalento::Texto], l[ColTalento::Tipo], l[ColTalento::IdTB],
                             l[ColTalento::DV]});
        }
        // The hook may hold an empty function, in which case the slots are updated but no save is
        // started here.
        if (const FuncaoGrava &grava = GanchoGravaFicha())
            grava();
    }
    Uteis::Trace(QStringLiteral("TFrmCamPer.MontaTalentos_End"));
}

}
