/*
 * Works out what the allies form offers for a kind of ally: the sources of that kind, the
 * creatures a source admits and the templates that go with them. Candidatos ties the parts
 * together: it takes an SQL condition on `monstro` from Condicao, joins the campaign's source
 * filter and reads the names. A condition is an id list, a text composed here with a level, or the
 * BUSCA text of a `forma` row. Condition texts are joined into the statement while the allowed
 * sources are bound, so the marks and the bound values have to come from the same list. Source
 * names are the link between the functions: Condicao compares the very strings that FontesFixas
 * and Fontes hand out.
 */
#include "CandidatosAliado.h"

#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "IBancoRegras.h"
#include "Listas.h"
#include "Texto.h"

#include <algorithm>

namespace Aliados {

namespace {

// The pet entry has two spellings, this one for the list and the one with underscores for the
// stored source. Condicao accepts both, while Candidatos compares with the stored one after
// FonteGravada has converted it.
const QString PetCandidatos = QStringLiteral("Animal de Estimação");
const QString PetGravadoCandidatos = QStringLiteral("Animal_de_Estimação");

bool TemTalentoCandidatos(const QString &id, const QString &talentos)
{
    return Uteis::ListContains(id, talentos, true, true, true);
}

// Tells a feat-bound `forma` row from an open one: an ID_TAL without a digit, blank or a mere
// mark, asks for no feat.
bool TemDigitoCandidatos(const QString &t)
{
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

// Three values give "?,?,?". Zero gives an empty text, so FiltroFontesCandidatos deals with the
// empty list before it calls this.
QString MarcasCandidatos(int n)
{
    QStringList m;
    for (int i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QLatin1Char(','));
}

// The campaign's allowed sources, whole numbers only.
QList<qlonglong> PermitidasCandidatos(const QString &fontes)
{
    QList<qlonglong> r;
    const QString limpa = Uteis::ListaInteiros(fontes);
    // Empty pieces are dropped, so a blank campaign text ends as an empty list and the filter then
    // takes its caller's tail.
    for (const QString &p : limpa.split(QLatin1Char(','), Qt::SkipEmptyParts))
        r << p.toLongLong();
    return r;
}

// " and ID_FON in (?,..)" or the no-filter tail, with its values.
QString FiltroFontesCandidatos(const QList<qlonglong> &fontes, const QString &semFontes)
{
    // An empty list means that the campaign sets no restriction, not that it forbids everything.
    // The caller supplies the tail for that case, and an empty tail leaves the statement
    // unfiltered.
    if (fontes.isEmpty())
        return semFontes;
    return QStringLiteral(" and ID_FON in (") + MarcasCandidatos(int(fontes.size())) + QLatin1Char(')');
}

// `primeiro` is the number of the first mark to fill, counted from 1. Fontes passes 2 because its
// first mark holds GUIA.
void LigaCandidatos(Sql::Comando &q, int primeiro, const QList<qlonglong> &valores)
{
    for (int i = 0; i < valores.size(); ++i)
        q.bind(primeiro + i, valores[i]);
}

// One column of every row of a prepared statement with these whole numbers bound.
QStringList ColunaCandidatos(const QString &sql, const QList<qlonglong> &valores, int coluna = 0)
{
    QStringList r;
    // `valores` needs one entry per mark in `sql`, in the same order. Columns are counted from 0
    // although marks are counted from 1.
    Sql::Comando q = Regras::Banco().Prepara(sql);
    LigaCandidatos(q, 1, valores);
    while (q.step())
        r << q.texto(coluna);
    return r;
}

int NivelClassesCandidatos(const QVector<TClasseMestre> &classes, const char *inteiras, const char *metades)
{
    // Sums the levels that count towards a companion. With 4 among the full ids and 11 among the
    // half ids, class 4 at level 5 and class 11 at level 7 give 5 + 3 = 8. Halves are rounded down
    // class by class, so two half classes at level 3 give 1 + 1 = 2, not 3.
    int n = 0;
    for (const TClasseMestre &c : classes) {
        const QString id = c.id.trimmed();
        // The full list is tested first, so an id present in both lists would count in full. Class
        // 101 adds 3 to its own level, and a class that matches nothing adds nothing.
        if (Uteis::ListContains(id, QLatin1String(inteiras), true, true, true))
            n += c.nivel;
        else if (Uteis::ListContains(id, QLatin1String(metades), true, true, true))
            n += c.nivel / 2;
        else if (id == QStringLiteral("101"))
            n += c.nivel + 3;
    }
    return n;
}

// Ids of the `animal` rows of one familiar kind the arcane level reaches.
QList<qlonglong> FamiliaresCandidatos(const QString &tipoFamiliar, int arcano)
{
    QList<qlonglong> ids;
    Sql::Comando q = Regras::Banco().Prepara(
        QStringLiteral("SELECT ID, NIVEL_FAMILIAR FROM animal WHERE TIPO_FAMILIAR = ? ORDER BY ID"));
    q.bind(1, tipoFamiliar);
    while (q.step()) {
        bool ok = false;
        // The level is kept as text. A blank or unreadable one becomes 0, so such a familiar is
        // open from arcane level 0 on.
        int nivel = q.texto(1).trimmed().toInt(&ok);
        if (!ok)
            nivel = 0;
        // Arcane level 5 takes the rows marked 3 and 5 and leaves out the one marked 7.
        if (arcano >= nivel)
            ids << q.inteiro(0);
    }
    return ids;
}

QList<qlonglong> IdsCandidatos(const QString &sql, const QList<QString> &textos = {})
{
    // The statement has to select the id as its first column. The texts fill the marks in list
    // order, and the empty default serves statements without marks.
    QList<qlonglong> ids;
    Sql::Comando q = Regras::Banco().Prepara(sql);
    for (int i = 0; i < textos.size(); ++i)
        q.bind(i + 1, textos[i]);
    while (q.step())
        ids << q.inteiro(0);
    return ids;
}

QString ListaIdsCandidatos(const QList<qlonglong> &ids)
{
    QStringList t;
    for (qlonglong id : ids)
        t << QString::number(id);
    // An empty list gives "ID in ()". Candidatos looks for exactly "in ()" to skip the query, so
    // the spacing here must stay as it is.
    return QStringLiteral("ID in (") + t.join(QLatin1Char(',')) + QLatin1Char(')');
}

}

TMestreCandidatos MestreAtual()
{
    TMestreCandidatos c;
    TMestrePersonagem mestre;
    // Class levels, feats and character level come through the same reader the builder uses. The
    // caster figures are read from the open character directly, and index 5 of the modifiers is
    // Charisma.
    const TMestreAliado m = mestre.Mestre();
    c.talentos = m.talentos;
    c.classes = m.classes;
    c.nivel = m.nivel;
    const TEstadoPersonagem &p = EstadoPersonagem();
    c.arcano = p.nivelArcano;
    c.circuloDivino = p.circuloDivino;
    c.modCar = PersonagemRegras().modificadores[5];
    return c;
}

// Not an exact inverse of BotaoDoTipo: "Controle" leads to "BtnANM", which leads back to "Animal".
QString TipoDoBotao(const QString &botao)
{
    if (botao == QStringLiteral("BtnANM"))
        return QStringLiteral("Animal");
    if (botao == QStringLiteral("BtnCOM"))
        return QStringLiteral("Companheiro");
    if (botao == QStringLiteral("BtnINV"))
        return QStringLiteral("Invocação");
    if (botao == QStringLiteral("BtnFAM"))
        return QStringLiteral("Familiar");
    if (botao == QStringLiteral("BtnMON"))
        return QStringLiteral("Montaria");
    return QString();
}

QString BotaoDoTipo(const QString &tipo)
{
    if (tipo == QStringLiteral("Animal") || tipo == QStringLiteral("Controle"))
        return QStringLiteral("BtnANM");
    if (tipo == QStringLiteral("Companheiro"))
        return QStringLiteral("BtnCOM");
    if (tipo == QStringLiteral("Invocação"))
        return QStringLiteral("BtnINV");
    if (tipo == QStringLiteral("Familiar"))
        return QStringLiteral("BtnFAM");
    if (tipo == QStringLiteral("Montaria"))
        return QStringLiteral("BtnMON");
    return QString();
}

QStringList FontesFixas(const QString &tipo, const QString &talentos)
{
    const auto tem = [&](const char *id) { return TemTalentoCandidatos(QString::fromLatin1(id), talentos); };
    // The common entry of each kind needs no feat, and neither does the exotic mount. The other
    // entries appear only with their feats, and a kind other than these two gives an empty list.
    QStringList r;
    if (tipo == QStringLiteral("Familiar")) {
        r << QStringLiteral("Familiar Comum");
        if (tem("194"))
            r << QStringLiteral("Familiar Aprimorado");
        if (tem("727"))
            r << QStringLiteral("Familiar Dragão");
        if (tem("2447"))
            r << QStringLiteral("Familiar Felino");
        // This entry needs both feats, while 194 alone already brings the improved familiar. A
        // master with 192 but not 194 gets neither.
        if (tem("192") && tem("194"))
            r << QStringLiteral("Familiar Guardião");
        // This name does not contain "Familiar", so Condicao passes its familiar branch and looks
        // it up in `forma`, and Candidatos does not put "Nenhum" before its creatures.
        if (tem("1830"))
            r << QStringLiteral("Servos Mephit");
    } else if (tipo == QStringLiteral("Montaria")) {
        r << QStringLiteral("Montaria Comum");
        if (tem("1452"))
            r << QStringLiteral("Montaria Especial");
        r << QStringLiteral("Montaria Exotica");
        if (tem("1204") || tem("1308"))
            r << QStringLiteral("Montaria Dracônica");
    }
    return r;
}

QStringList Fontes(const QString &tipo, const TMestreCandidatos &m, const QString &fontesPermitidas)
{
    if (tipo == QStringLiteral("Familiar") || tipo == QStringLiteral("Montaria"))
        return FontesFixas(tipo, m.talentos);
    // `guia` is the value searched in `forma`, and `semFontes` is the tail used when the campaign
    // lists no source. The summons leave that tail empty, so their rows are then not filtered at
    // all.
    QString guia, semFontes;
    if (tipo == QStringLiteral("Animal") || tipo == QStringLiteral("Controle")) {
        guia = QStringLiteral("Controle");
        semFontes = QStringLiteral(" and ID > 0");
    } else if (tipo == QStringLiteral("Companheiro")) {
        guia = QStringLiteral("Companheiro");
        semFontes = QStringLiteral(" and ID_FON > 0");
    } else if (tipo == QStringLiteral("Invocação")) {
        guia = QStringLiteral("Invocação");
    } else {
        return {};
    }
    QStringList r;
    // The pet entry is added by hand ahead of the sorted names, and no source filter touches it.
    if (guia == QStringLiteral("Controle"))
        r << PetCandidatos;
    const QList<qlonglong> fontes = PermitidasCandidatos(fontesPermitidas);
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT NOME, ID_TAL FROM forma WHERE GUIA = ?") +
                                             FiltroFontesCandidatos(fontes, semFontes) +
                                             QStringLiteral(" ORDER BY NOME"));
    // GUIA fills mark 1 and the sources follow from mark 2, the order in which the marks stand in
    // the text.
    q.bind(1, guia);
    LigaCandidatos(q, 2, fontes);
    while (q.step()) {
        const QString idTal = q.texto(1).trimmed();
        if (!TemDigitoCandidatos(idTal) || TemTalentoCandidatos(idTal, m.talentos))
            r << q.texto(0);
    }
    return r;
}

// Classes 492 (full) and 491 (half) count here but not in NivelBestial. A master with only class
// 492 at level 6 has druid level 6 and bestial level 0.
int NivelDruida(const QVector<TClasseMestre> &classes)
{
    return NivelClassesCandidatos(classes, "4,160,205,409,450,492", "11,27,166,491");
}

int NivelBestial(const QVector<TClasseMestre> &classes)
{
    return NivelClassesCandidatos(classes, "4,160,205,409,450", "11,27,166");
}

QString BandaCompanheiro(int nivel)
{
    // The bands start at 16, 13, 10, 7 and 4 and are tested from the highest down, so level 9 gets
    // the list of 7. Each list is complete in itself and is not added to the lower ones. Levels
    // below 4, 0 included, fall to the last list.
    if (nivel >= 16)
        return QStringLiteral("13,14,15,16,17,18,20,21,23,99,100,101,104,490,498,499,500,501,503,504,506,507,508,510,"
                              "511,512,513,515,516,517,518,521,522,524,526,528,529,530,532,537,538,540,541,543,544,"
                              "546,548,496,545,549,550");
    if (nivel >= 13)
        return QStringLiteral("13,14,15,16,17,18,20,23,99,100,101,490,498,499,500,501,503,504,506,507,508,510,511,"
                              "512,513,515,516,517,518,521,522,524,526,528,529,530,537,538,540,541,543,544,546,548,"
                              "496,545,549,550");
    if (nivel >= 10)
        return QStringLiteral("13,14,15,16,17,18,20,99,100,101,490,498,499,500,501,503,504,506,507,508,510,511,512,"
                              "513,515,516,518,521,522,524,526,528,529,530,538,540,541,543,544,546,548,496,545,549,"
                              "550");
    if (nivel >= 7)
        return QStringLiteral("13,14,15,17,18,20,99,100,490,498,499,500,501,503,504,506,508,510,511,512,513,515,516,"
                              "518,521,522,524,526,528,529,530,538,540,541,543,544,546,548,549");
    if (nivel >= 4)
        return QStringLiteral("18,20,490,498,499,500,501,503,504,506,508,510,512,513,515,518,521,522,524,526,529,530,"
                              "538,540,543,546,549");
    return QStringLiteral("490,498,499,500,503,504,508,510,513,518,530,538,540,543");
}

QString FonteGravada(const QString &fonte)
{
    return fonte == PetCandidatos ? PetGravadoCandidatos : fonte;
}

QString Condicao(const QString &fonte, const TMestreCandidatos &m)
{
    // The order of the tests matters: the pet first, then names that contain "Familiar" or
    // "Montaria", then the companion names, and `forma` for the rest. The text returned becomes a
    // WHERE condition on `monstro`.
    if (fonte == PetCandidatos || fonte == PetGravadoCandidatos)
        return QStringLiteral("TIPO = 'Animal'");
    if (fonte.contains(QStringLiteral("Familiar"))) {
        // A name with "Familiar" that matches no case below leaves `ids` empty, and so ends as "ID
        // in ()" with no creature.
        QList<qlonglong> ids;
        if (fonte == QStringLiteral("Familiar Comum"))
            ids = FamiliaresCandidatos(QStringLiteral("Comum"), m.arcano);
        else if (fonte == QStringLiteral("Familiar Aprimorado"))
            ids = FamiliaresCandidatos(QStringLiteral("Aprimorado"), m.arcano);
        else if (fonte == QStringLiteral("Familiar Guardião"))
            ids = FamiliaresCandidatos(QStringLiteral("Guardião"), m.arcano);
        else if (fonte == QStringLiteral("Familiar Dragão"))
            return QStringLiteral("ID in (105,117,129,141,153,177,189,201,213,772,967,979,991,1003,1015,1061)");
        else if (fonte == QStringLiteral("Familiar Felino"))
            return QStringLiteral("ID in (519)");
        return ListaIdsCandidatos(ids);
    }
    if (fonte.contains(QStringLiteral("Montaria"))) {
        QList<qlonglong> ids;
        // TIPO_MONT is searched by fragment, so one animal can serve several kinds of mount: a
        // text holding both "Com" and "Esp" matches the common and the special one.
        const auto mont = [](const char *padrao) {
            return IdsCandidatos(QStringLiteral("SELECT ID FROM animal WHERE TIPO_MONT like ? ORDER BY ID"),
                                 {QLatin1String(padrao)});
        };
        // The draconic mounts are picked from `monstro` by type and size. The other kinds take ids
        // from `animal`, which are then used as `monstro` ids. "Montaria Predileta" shares the
        // exotic list.
        if (fonte == QStringLiteral("Montaria Comum"))
            ids = mont("%Com%");
        else if (fonte == QStringLiteral("Montaria Especial"))
            ids = mont("%Esp%");
        else if (fonte == QStringLiteral("Montaria Exotica") || fonte == QStringLiteral("Montaria Predileta"))
            ids = mont("%Ex%");
        else if (fonte == QStringLiteral("Montaria Dracônica"))
            ids = IdsCandidatos(QStringLiteral("SELECT ID FROM monstro WHERE TIPO = 'Dragão' and TAMANHO in "
                                               "('Pequeno','Médio','Grande','Enorme') ORDER BY ID"));
        return ListaIdsCandidatos(ids);
    }
    if (fonte == QStringLiteral("Companheiro Animal"))
        return QStringLiteral("ID in (") + BandaCompanheiro(NivelDruida(m.classes)) + QLatin1Char(')');
    if (fonte == QStringLiteral("Companheiro Bestial") || fonte == QStringLiteral("Maestria das Bestas Mágicas") ||
        fonte == QStringLiteral("Maestria das Bestas")) {
        int nivel = NivelBestial(m.classes);
        // With bestial level 5 the limit is 5 hit dice for the first two sources and 10 for this
        // one.
        if (fonte == QStringLiteral("Maestria das Bestas"))
            nivel *= 2;
        return QStringLiteral("Tipo = 'Besta Mágica' and QTD_DV <= ") + QString::number(nivel);
    }
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT BUSCA FROM forma WHERE NOME = ? ORDER BY ID"));
    q.bind(1, fonte);
    // With several rows of the same name the lowest ID wins. No row gives an empty condition,
    // which Candidatos turns into a list holding only the source.
    QString busca = q.step() ? q.texto(0).trimmed() : QString();
    // The placeholder takes only the whole number the program computes.
    std::optional<int> dv;
    // At level 6 with a Charisma modifier of 3, "Maestria dos Animais" gets 12 and "Parceiro
    // Dragão" gets 9. The other sources leave `dv` unset and their text is returned as stored.
    if (fonte == QStringLiteral("Controlar Animais"))
        dv = m.circuloDivino;
    else if (fonte == QStringLiteral("Maestria dos Animais"))
        dv = 2 * m.nivel;
    else if (fonte == QStringLiteral("Parceiro Dragão"))
        dv = m.nivel + m.modCar;
    // The 3 below is the length of ":DV". A text such as "QTD_DV <= :DV" with 9 becomes "QTD_DV <=
    // 9".
    const int i = busca.indexOf(QStringLiteral(":DV"));
    if (dv && i >= 0)
        busca.replace(i, 3, QString::number(*dv));
    return busca;
}

TCandidatos Candidatos(const QString &fonte, const QString &tipo, const TMestreCandidatos &m, bool allAni,
                       bool allCri, const QString &fontesPermitidas)
{
    TCandidatos c;
    c.fonte = FonteGravada(fonte);
    // The pet is recorded as kind "Animal" whatever kind the caller passed.
    c.tipo = c.fonte == PetGravadoCandidatos ? QStringLiteral("Animal") : tipo;
    c.condicao = Condicao(fonte, m);
    c.nenhum = c.fonte.contains(QStringLiteral("Familiar")) || c.fonte.contains(QStringLiteral("Montaria")) ||
               c.fonte.contains(QStringLiteral("Companheiro"));
    // This one list serves the creature query and the template query. With two sources the first
    // reads "WHERE (condition) and ID_FON in (?,?) order by BUSCA", and two values are bound.
    const QList<qlonglong> fontes = PermitidasCandidatos(fontesPermitidas);
    if (!c.condicao.isEmpty()) {
        // The boxes change a copy, so c.condicao keeps the source's own condition, which the
        // template rules below still read.
        QString cond = c.condicao;
        // The boxes act before the "in ()" test, so they bring creatures even where the source's
        // own id list is empty. They have no effect on a source without a condition, which never
        // gets here.
        if (allAni)
            cond = QStringLiteral("TIPO = 'Animal'");
        if (allCri)
            cond = QStringLiteral("ID > 0");
        // An "empty in ()" selects nothing, as the query facade answers it.
        if (!cond.contains(QStringLiteral("in ()"))) {
            // A source's own condition stays inside its parentheses: an "or" in it cannot
            // reach past the source filter.
            c.criaturas = ColunaCandidatos(QStringLiteral("SELECT MONSTRO FROM monstro WHERE (") + cond +
                                               QLatin1Char(')') +
                                               FiltroFontesCandidatos(fontes, QStringLiteral(" and ID_FON > 0")) +
                                               QStringLiteral(" order by BUSCA"),
                                           fontes);
        }
    } else {
        c.soFonte = true;
        c.criaturas << c.fonte;
    }
    const QString &s = c.fonte;
    // The three template rules exclude one another and the undead one goes first. It looks at the
    // condition as well as the name, so a source that selects undead through its BUSCA text also
    // gets these templates.
    if (s.contains(QStringLiteral("Morto")) || c.condicao.contains(QStringLiteral("Morto"))) {
        c.mostraModelo = true;
        c.modelos = ColunaCandidatos(QStringLiteral("SELECT MODELO FROM modelo WHERE TIPO Like ('%Morto-Vivo%')") +
                                         FiltroFontesCandidatos(fontes, QString()) + QStringLiteral(" order by MODELO"),
                                     fontes);
    } else if (s.contains(QStringLiteral("Familiar")) && TemTalentoCandidatos(QStringLiteral("1201"), m.talentos)) {
        c.mostraModelo = true;
        c.modelos << QStringLiteral("Pseudonatural");
    } else if (s.contains(QStringLiteral("Invocar Criaturas")) || s.contains(QStringLiteral("Invocar Aliado da Natureza"))) {
        c.mostraModelo = true;
        c.modelos << QStringLiteral("Abissal") << QStringLiteral("Celestial");
    }
    return c;
}

}
