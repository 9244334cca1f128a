/*
 * Saves an edited creature and keeps the local rules database in step with the server. Salvar
 * checks the name, has Monta turn the editor's controls and grids into one JSON object, sends that
 * through TSalva::servidor, and then Espelha writes the same object locally with the ids the
 * server returned. Baixar goes the other way, copying a creature's rows from the server when the
 * local copy is missing or older. The JSON keys double as table and column names, so the builders,
 * the copy lists and the database must agree on them. Local writes replace whole rows inside a
 * savepoint that is confirmed last.
 */
#include "SalvaCriatura.h"

#include "Conexao.h"
#include "Consulta.h"
#include "FrmModulo.h"
#include "IBancoRegras.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Texto.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace SalvaCriatura {

namespace {

using EditorCriatura::TEditor;
using EditorCriatura::TLeituraEditor;

// A field whose text is not a number stops the build with its name.
struct NumeroInvalidoCriatura {
    // The label shown to the user: Monta catches this type and puts the text in its error message.
    QString campo;
};

// Only the test for blank trims. Text that is not blank goes out with its outer spaces, so callers
// that want them gone trim first.
QJsonValue textoOuNuloCriatura(const QString &t)
{
    return t.trimmed().isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(t);
}

// A chosen list entry as it stands (the empty first entry included); Null when none.
QJsonValue listaCriatura(const TEditor &e, const QString &controle)
{
    // A control that is not among the lists is read as plain text instead, where blank gives Null.
    // A list with an empty entry chosen gives an empty string, and montaMonstro relies on that
    // difference for the class.
    const auto i = e.listas.constFind(controle);
    if (i == e.listas.constEnd())
        return textoOuNuloCriatura(e.Texto(controle));
    return i->Escolhida() ? QJsonValue(i->Texto()) : QJsonValue(QJsonValue::Null);
}

// A number typed or chosen: the decimal comma read as a point; blank gives Null.
QJsonValue numeroCriatura(const QString &texto, const QString &campo, bool inteiro)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return QJsonValue(QJsonValue::Null);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    if (inteiro) {
        // "2,5" has become "2.5" by now, which toLongLong refuses, so a fraction in a whole-number
        // field ends in the throw below instead of being rounded.
        const qint64 v = t.toLongLong(&ok);
        if (ok)
            return QJsonValue(v);
    } else {
        const double v = t.toDouble(&ok);
        if (ok)
            return QJsonValue(v);
    }
    throw NumeroInvalidoCriatura{campo};
}

// Turns "Fogo, Mal" into "Fogo; Mal". The argument is copied first because replace works in place.
QString pontoEVirgulaCriatura(const QString &t)
{
    QString r = t;
    return r.replace(QLatin1Char(','), QLatin1Char(';'));
}

// The id of the first rules row whose column holds the text; Null when there is none.
QJsonValue idRegraCriatura(const TLeituraEditor &l, const QString &tabela, const QString &coluna, const QString &valor)
{
    // Blank text, or a reader without the regra function, gives Null before any lookup is made.
    if (valor.isEmpty() || !l.regra)
        return QJsonValue(QJsonValue::Null);
    const auto r = l.regra(tabela, {QStringLiteral("ID")}, {{coluna, valor}});
    // An ID that does not parse as a whole number, an absent one included, also gives Null, so an
    // unknown name raises no error here.
    bool ok = false;
    const qint64 id = r.value(QStringLiteral("ID")).toLongLong(&ok);
    return ok ? QJsonValue(id) : QJsonValue(QJsonValue::Null);
}

// Each entry holds the editor control, the column and the label for error messages. The labels
// carry accents, so they are read as UTF-8, while the other two are read as Latin-1.
const char *const kHabilidadesCriatura[][3] = {
    {"EdtFORCA", "FORCA", "Força"},           {"EdtDESTREZA", "DESTREZA", "Destreza"},
    {"EdtCONSTITUICAO", "CONSTITUICAO", "Constituição"}, {"EdtINTELIGENCIA", "INTELIGENCIA", "Inteligência"},
    {"EdtSABEDORIA", "SABEDORIA", "Sabedoria"},  {"EdtCARISMA", "CARISMA", "Carisma"}};
// Runs parallel to kHabilidadesCriatura: montaMonstro uses one index for both, so the order of the
// two must change together.
const char *const kModosCriatura[] = {"FOR_MOD", "DES_MOD", "CON_MOD", "INT_MOD", "SAB_MOD", "CAR_MOD"};

// Builds the creature's main row. Each key is a column name that insereLocalCriatura later puts
// into its INSERT, so a key without a matching local column makes the mirror fail after the server
// has already saved. A bad number throws out of here to Monta.
QJsonObject montaMonstro(const TEditor &e, const TLeituraEditor &l)
{
    QJsonObject m;
    const auto lista = [&](const char *col, const char *ctl) { m[QLatin1String(col)] = listaCriatura(e, QLatin1String(ctl)); };
    const auto numero = [&](const char *col, const char *ctl, const char *campo, bool inteiro) {
        m[QLatin1String(col)] = numeroCriatura(e.Texto(QLatin1String(ctl)), QString::fromUtf8(campo), inteiro);
    };
    const QString nome = e.Texto(QStringLiteral("EdtMONSTRO")).trimmed();
    m[QStringLiteral("MONSTRO")] = nome;
    lista("RACIAL", "CmbRACIAL");
    const QString b = e.bipede;
    // Any value other than the four tested, an empty one included, is stored as "B".
    m[QStringLiteral("BIPEDE")] = b == QLatin1String("RbA")   ? QStringLiteral("A")
                                  : b == QLatin1String("RbI") ? QStringLiteral("I")
                                  : b == QLatin1String("RbQ") ? QStringLiteral("Q")
                                  : b == QLatin1String("RbR") ? QStringLiteral("R")
                                                              : QStringLiteral("B");
    lista("TIPO", "CmbTIPO");
    m[QStringLiteral("SUBTIPO")] = textoOuNuloCriatura(pontoEVirgulaCriatura(e.Texto(QStringLiteral("EdtSUBTIPO"))));
    lista("TAMANHO", "CmbTAMANHO");
    numero("QTD_DV", "EdQTD_DV", "Dados de Vida", true);
    lista("DV", "CmbDV");
    numero("DESL_TERRA", "CmbDESL_TERRA", "Deslocamento", false);
    numero("DESL_VOO", "CmbDESL_VOO", "Voo", false);
    lista("TIPO_VOO", "CmbTIPO_VOO");
    numero("DESL_NADO", "CmbDESL_NADO", "Natação", false);
    numero("DESL_ESCALA", "CmbDESL_ESCALA", "Escalar", false);
    numero("DESL_ESCAVA", "CmbDESL_ESCAVA", "Escavar", false);
    numero("ESPACO", "CmbESPACO", "Espaço", false);
    numero("ALCANCE", "CmbALCANCE", "Alcance", false);
    for (const char *n : {"1", "2"}) {
        const QString de = QStringLiteral("PROG%1_DE").arg(QLatin1String(n));
        const QString a = QStringLiteral("PROG%1_A").arg(QLatin1String(n));
        // The upper bound decides for the pair. When it is blank both columns are Null and the
        // lower bound is not even parsed, so leftover text there cannot stop the build.
        const QJsonValue fim = numeroCriatura(listaCriatura(e, QStringLiteral("Cmb") + a).toString(),
                                              QStringLiteral("Progressão"), true);
        m[a] = fim;
        m[de] = fim.isNull() ? QJsonValue(QJsonValue::Null)
                             : numeroCriatura(e.Texto(QStringLiteral("Edt") + de), QStringLiteral("Progressão"), true);
    }
    m[QStringLiteral("PROG_CLAS")] = e.chkClasse ? QJsonValue(QStringLiteral("1")) : QJsonValue(QJsonValue::Null);
    // There are three outcomes: Null when nothing is chosen, 0 when the empty entry is chosen, and
    // otherwise the class id, which is Null if the name has no rules row.
    const QJsonValue cla = listaCriatura(e, QStringLiteral("CmbCla"));
    m[QStringLiteral("ID_CLA")] =
        cla.isNull() ? cla
                     : (cla.toString().isEmpty() ? QJsonValue(0) : idRegraCriatura(l, QStringLiteral("classe"),
                                                                                  QStringLiteral("CLASSE"), cla.toString()));
    m[QStringLiteral("NIV_CLA")] =
        numeroCriatura(listaCriatura(e, QStringLiteral("CmbNiv")).toString(), QStringLiteral("Nível de Classe"), true);
    // Only the exact text "Bom" stores 12. Any other text, blank included, stores 6.
    for (const char *r : {"FORTITUDE", "REFLEXOS", "VONTADE"})
        m[QLatin1String(r)] = e.Texto(QStringLiteral("Cmb") + QLatin1String(r)) == QLatin1String("Bom") ? 12 : 6;
    const bool racaJogavel = e.Texto(QStringLiteral("CmbRaça")) == QLatin1String("Sim");
    for (int i = 0; i < 6; ++i) {
        const QString t = e.Texto(QLatin1String(kHabilidadesCriatura[i][0])).trimmed();
        const QString col = QLatin1String(kHabilidadesCriatura[i][1]);
        const QString modo = QLatin1String(kModosCriatura[i]);
        // An "n" anywhere in the text, in either case, marks the missing score. The test has to
        // come before the number is parsed, because "N" would otherwise be refused as an invalid
        // number.
        if (t.contains(QLatin1Char('n'), Qt::CaseInsensitive)) {
            // No score at all ("Con —"), as the catalogue keeps it: the readers that take the
            // score alone (a mindless creature has no skills) see none.
            m[col] = QJsonValue(QJsonValue::Null);
            m[modo] = QStringLiteral("N");
        } else if (!t.isEmpty()) {
            m[col] = numeroCriatura(t, QString::fromUtf8(kHabilidadesCriatura[i][2]), true);
            // For a creature with a score the mode column only records whether it is a playable
            // race; a blank score below leaves both columns Null.
            m[modo] = racaJogavel ? QJsonValue(QStringLiteral("S")) : QJsonValue(QJsonValue::Null);
        } else {
            m[col] = QJsonValue(QJsonValue::Null);
            m[modo] = QJsonValue(QJsonValue::Null);
        }
    }
    numero("CA_MATURAL", "EdtCA_MATURAL", "Armadura Natural", true);
    numero("CA_OUT", "EdtCA_OUT", "Outros (CA)", true);
    numero("CA_DEFLEXAO", "EdtCA_DEFLEXAO", "Deflexão", true);
    numero("RD", "EdtRD", "Redução de Dano", true);
    QString rdTipo = e.Texto(QStringLiteral("EdtRD_TIPO")).trimmed();
    // "magia" becomes "/magia", and text that already has a slash anywhere is left as it is. The
    // blank test keeps an empty field Null instead of a lone slash.
    if (!rdTipo.isEmpty() && !rdTipo.contains(QLatin1Char('/')))
        rdTipo.prepend(QLatin1Char('/'));
    m[QStringLiteral("RD_TIPO")] = textoOuNuloCriatura(rdTipo);
    numero("RM", "EdtRM", "Resistência a Magia", true);
    numero("ND", "EdtND", "Nível de Desafio", false);
    numero("AJUSTENIVEL", "EdtAJUSTENIVEL", "Ajuste de Nível", true);
    // No plane chosen, the empty entry and an unknown name all end as Null here, unlike the class
    // above, which has its separate 0.
    m[QStringLiteral("ID_PLN")] =
        idRegraCriatura(l, QStringLiteral("planos"), QStringLiteral("PLANO"), listaCriatura(e, QStringLiteral("CmbPLANO")).toString());
    for (const char *c : {"ORGANIZACAO", "AMBIENTE", "CLIMA", "TENDENCIAF", "TENDENCIA1", "TENDENCIA2", "MOEDAS", "BENS", "ITENS"})
        m[QLatin1String(c)] = listaCriatura(e, QStringLiteral("Cmb") + QLatin1String(c));
    m[QStringLiteral("TESOUROS")] = textoOuNuloCriatura(pontoEVirgulaCriatura(e.Texto(QStringLiteral("EdtTESOUROS"))));
    m[QStringLiteral("DESCRICAO")] = textoOuNuloCriatura(e.Texto(QStringLiteral("MemDESCRICAO")));
    m[QStringLiteral("IDENTIFICAR")] = textoOuNuloCriatura(e.Texto(QStringLiteral("EdtIDENTIFICAR")));
    // The name without accents is derived from MONSTRO, so it must be rebuilt whenever the name
    // changes. Baixar fills the column the same way, since it does not fetch it.
    m[QStringLiteral("BUSCA")] = Uteis::StripAccents(nome);
    return m;
}

QJsonValue celulaCriatura(const EditorCriatura::TGradeEditor &g, int linha, int coluna)
{
    return textoOuNuloCriatura(g.Celula(linha, coluna).trimmed());
}

// The grid's row number goes into the label, so a bad cell in row 3 of the attacks is reported as
// "Ataques (linha 3)".
QJsonValue celulaNumeroCriatura(const EditorCriatura::TGradeEditor &g, int linha, int coluna, const QString &lista,
                                bool inteiro)
{
    return numeroCriatura(g.Celula(linha, coluna), lista + QStringLiteral(" (linha %1)").arg(linha), inteiro);
}

// A whole number as a row read back holds it ("2", "2.0"); Null for a blank or anything else.
QJsonValue inteiroGuardadoCriatura(const QString &t)
{
    // Unlike numeroCriatura this does not throw: "2.0" gives 2, while "2.5" gives Null. The 9e15
    // bound stays just under 2^53, up to which a double holds each whole number exactly, and it
    // also keeps the cast to qint64 in range.
    bool ok = false;
    const double d = t.trimmed().toDouble(&ok);
    return ok && std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9e15 ? QJsonValue(qint64(d))
                                                                              : QJsonValue(QJsonValue::Null);
}

// A number kept in a text column: sent as the text of the parsed number.
QJsonValue comoTextoCriatura(const QJsonValue &v)
{
    // Null stays Null. With the 'g' format a 3 becomes "3", with no trailing decimals.
    return v.isNull() ? v : QJsonValue(QString::number(v.toDouble(), 'g', 15));
}

// A weapon's enhancement: a whole number, or the masterwork mark "OP" the catalogue's rows
// carry (a copy of the mercane keeps its masterwork falchion).
QJsonValue magicoCriatura(const EditorCriatura::TGradeEditor &g, int linha, const QString &lista)
{
    // The mark is tested first because the number parser would throw on it. "op" is accepted and
    // stored as "OP"; other text must be a whole number or blank.
    if (g.Celula(linha, 9).trimmed().compare(QStringLiteral("OP"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("OP");
    return comoTextoCriatura(celulaNumeroCriatura(g, linha, 9, lista, true));
}

}

TSalva Padrao()
{
    // Fills in the session's user and the real server call. Both are plain members of TSalva, so a
    // caller can put its own function in servidor.
    TSalva s;
    s.usuario = Sessao().vID_USU.toLongLong();
    s.servidor = [](const QJsonObject &c) {
        // The whole creature travels as one string argument holding compact JSON, not as a nested
        // object. A reply that is not an object becomes an empty one, whose id reads as 0, and
        // Salvar reports that as a failed save.
        const QJsonValue r = Uteis::ServerCall(
            QStringLiteral("SalvarCriatura"),
            QJsonArray{QString::fromUtf8(QJsonDocument(c).toJson(QJsonDocument::Compact))});
        return r.toObject();
    };
    return s;
}

// Nothing is written here; rules rows are only read through l. The object is built in the local c
// and handed to r at the very end, so a number that fails to parse halfway leaves only the error
// text and no partial creature.
TMontagem Monta(const TEditor &e, const TLeituraEditor &l)
{
    TMontagem r;
    try {
        QJsonObject c;
        bool ok = false;
        // An id of 0 marks a new creature. Blank, unreadable, zero and negative texts all count as
        // new, the same test Salvar makes.
        const qint64 id = e.idEditado.trimmed().toLongLong(&ok);
        c[QStringLiteral("id")] = ok && id > 0 ? id : 0;
        c[QStringLiteral("monstro")] = montaMonstro(e, l);

        // Every carried item the creature came with, in its order; the armour item's row
        // takes the list's choice (gone when the list is emptied, added when there was none).
        QJsonArray itens;
        const QString item = e.Texto(QStringLiteral("CmbItem")).trimmed();
        // Null here means that no armour item is kept: the loop below drops the row at itemCA.
        // Blank text gives Null, and so does a name with no item row.
        const QJsonValue idItem =
            item.isEmpty() ? QJsonValue(QJsonValue::Null) : idRegraCriatura(l, QStringLiteral("item"), QStringLiteral("ITEM"), item);
        const auto linhaItem = [](const QJsonValue &id, const QJsonValue &qtd, const QJsonValue &bonus) {
            return QJsonObject{{QStringLiteral("ID_ITEM"), id}, {QStringLiteral("QTD"), qtd}, {QStringLiteral("BONUS"), bonus}};
        };
        for (int i = 0; i < e.itens.size(); ++i) {
            const TRegistroCriatura &r = e.itens.at(i);
            // Stored values go through the lenient reader, so an odd quantity or bonus in an old
            // row becomes Null instead of stopping the save.
            const QJsonValue id = inteiroGuardadoCriatura(r.value(QStringLiteral("ID_ITEM")));
            const QJsonValue qtd = inteiroGuardadoCriatura(r.value(QStringLiteral("QTD")));
            const QJsonValue bonus = inteiroGuardadoCriatura(r.value(QStringLiteral("BONUS")));
            if (i != e.itemCA) {
                // A row whose item is no whole number names no item.
                if (!id.isNull())
                    itens.append(linhaItem(id, qtd, bonus));
            } else if (!idItem.isNull()) {
                // The same item keeps its stored quantity and bonus. A different one starts with
                // quantity 1 and no bonus, because the old figures belonged to the item it
                // replaces.
                itens.append(id == idItem ? linhaItem(id, qtd, bonus) : linhaItem(idItem, 1, QJsonValue::Null));
            }
        }
        // A negative itemCA means the creature came without an armour row, so the chosen item is
        // added at the end, after the other carried items.
        if (e.itemCA < 0 && !idItem.isNull())
            itens.append(linhaItem(idItem, 1, QJsonValue::Null));
        c[QStringLiteral("monstro_item")] = itens;

        const QString atq = QStringLiteral("Ataques");
        QJsonArray ataques;
        // Data starts at row 1 in each of these grids. Here the row number is also stored as ORD,
        // the order Baixar copies and AtaquesParaRolagem sorts by, so the position of a row
        // matters.
        for (int i = 1; i < e.GridAtaques.Linhas(); ++i) {
            const auto &g = e.GridAtaques;
            // This one cell feeds two columns: "Secundário" gives BASE "2" and no USA_BBA, "Base
            // de Ataque" gives BASE "1" with USA_BBA "1", and any other text gives BASE "1" and no
            // USA_BBA.
            const QString tipo = g.Celula(i, 5).trimmed();
            ataques.append(QJsonObject{
                {QStringLiteral("ORD"), i},
                {QStringLiteral("TIPO"), i == 1   ? QJsonValue(QStringLiteral("Ataque:"))
                                         : i == 2 ? QJsonValue(QStringLiteral("Ataque Total:"))
                                                  : QJsonValue(QJsonValue::Null)},
                {QStringLiteral("QTD"), celulaNumeroCriatura(g, i, 2, atq, true)},
                {QStringLiteral("ID_ARM"), celulaNumeroCriatura(g, i, 1, atq, true)},
                {QStringLiteral("BONUS"), textoOuNuloCriatura(pontoEVirgulaCriatura(g.Celula(i, 4).trimmed()))},
                {QStringLiteral("BASE"), tipo == QStringLiteral("Secundário") ? QStringLiteral("2") : QStringLiteral("1")},
                {QStringLiteral("QTD_DADO"), celulaCriatura(g, i, 6)},
                {QStringLiteral("DADO"), celulaCriatura(g, i, 7)},
                {QStringLiteral("XFOR"), celulaNumeroCriatura(g, i, 8, atq, false)},
                {QStringLiteral("MAGICO"), magicoCriatura(g, i, atq)},
                {QStringLiteral("USA_BBA"), tipo == QStringLiteral("Base de Ataque") ? QJsonValue(QStringLiteral("1"))
                                                                                    : QJsonValue(QJsonValue::Null)},
                {QStringLiteral("TAM_ARM"), celulaCriatura(g, i, 10)},
                {QStringLiteral("FOR_ARCO"), celulaNumeroCriatura(g, i, 11, atq, true)}});
        }
        c[QStringLiteral("monstro_atq")] = ataques;

        QJsonArray talentos;
        // Columns 1 and 3 are the ones saved. A blank id in column 1 goes out as Null and the row
        // is still sent.
        for (int i = 1; i < e.GridTAL.Linhas(); ++i)
            talentos.append(QJsonObject{
                {QStringLiteral("ID_TAL"), celulaNumeroCriatura(e.GridTAL, i, 1, QStringLiteral("Talentos"), true)},
                {QStringLiteral("TIPO"), celulaCriatura(e.GridTAL, i, 3)}});
        c[QStringLiteral("monstro_tal")] = talentos;

        QJsonArray especiais;
        for (int i = 1; i < e.GridESP.Linhas(); ++i) {
            const auto &g = e.GridESP;
            // Only XFOR is parsed as a number here, and a fraction is allowed. The dice count is
            // sent as text, so it cannot cause a number error.
            especiais.append(QJsonObject{
                {QStringLiteral("AQ"), celulaCriatura(g, i, 1)},
                {QStringLiteral("NOME"), celulaCriatura(g, i, 2)},
                {QStringLiteral("COMPLEMENTO"), textoOuNuloCriatura(pontoEVirgulaCriatura(g.Celula(i, 3).trimmed()))},
                {QStringLiteral("TESTE"), celulaCriatura(g, i, 4)},
                {QStringLiteral("HAB_CD"), celulaCriatura(g, i, 5)},
                {QStringLiteral("EFEITO"), celulaCriatura(g, i, 6)},
                {QStringLiteral("QTD_DADO"), celulaCriatura(g, i, 7)},
                {QStringLiteral("DADO"), celulaCriatura(g, i, 8)},
                {QStringLiteral("XFOR"), celulaNumeroCriatura(g, i, 9, QStringLiteral("Especiais"), false)},
                {QStringLiteral("TIPO"), celulaCriatura(g, i, 10)}});
        }
        c[QStringLiteral("especiais")] = especiais;

        QJsonArray pericias;
        for (int i = 1; i < e.GridPRC.Linhas(); ++i) {
            const auto &g = e.GridPRC;
            const QString p = QStringLiteral("Perícias");
            // GRADUACAO must be whole: "2,5" stops the build with "Perícias" and the row number.
            // Column 2 is not saved.
            pericias.append(QJsonObject{
                {QStringLiteral("ID_PRC"), celulaNumeroCriatura(g, i, 1, p, true)},
                {QStringLiteral("GRADUACAO"), celulaNumeroCriatura(g, i, 3, p, true)},
                {QStringLiteral("BONUS"), celulaNumeroCriatura(g, i, 4, p, true)},
                {QStringLiteral("TIPO"), textoOuNuloCriatura(pontoEVirgulaCriatura(g.Celula(i, 5).trimmed()))},
                {QStringLiteral("MODIFICADOR"), celulaCriatura(g, i, 6)}});
        }
        c[QStringLiteral("monstro_prc")] = pericias;

        // Familiar and mount: a row only when one of them is not "Não".
        const QString fam = e.Texto(QStringLiteral("CmbTIPO_FAMILIAR"));
        const QString mont = e.Texto(QStringLiteral("CmbTIPO_MONT"));
        // Blank counts the same as "Não". Once one of the two kinds is chosen, the other is stored
        // as Null in the same row.
        const auto escolhido = [](const QString &t) { return !t.isEmpty() && t != QStringLiteral("Não"); };
        if (escolhido(fam) || escolhido(mont)) {
            // Keeping only the digits means the level cannot raise a number error: "5º" is read as
            // 5, and text without digits gives Null.
            const QString nivel = Uteis::DigitsOnly(e.Texto(QStringLiteral("EdtNIVEL_FAMILIAR")));
            // The value is stricter than the level. Text without digits gives Null, but once it
            // holds a digit the whole text must parse, so "12x" stops the build.
            QString valor = e.Texto(QStringLiteral("EdtVALOR")).trimmed();
            const QJsonValue pes = listaCriatura(e, QStringLiteral("CmbPES"));
            c[QStringLiteral("animal")] = QJsonObject{
                {QStringLiteral("TIPO_FAMILIAR"), escolhido(fam) ? QJsonValue(fam) : QJsonValue(QJsonValue::Null)},
                {QStringLiteral("NIVEL_FAMILIAR"), nivel.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(nivel.toLongLong())},
                {QStringLiteral("TIPO_MONT"), escolhido(mont) ? QJsonValue(mont) : QJsonValue(QJsonValue::Null)},
                // "+" stays the text it is; the other choices are plain numbers.
                {QStringLiteral("PES"), pes},
                {QStringLiteral("VALOR"), Uteis::DigitsOnly(valor).isEmpty()
                                              ? QJsonValue(QJsonValue::Null)
                                              : numeroCriatura(valor, QStringLiteral("Valor da Montaria"), false)}};
        } else {
            c[QStringLiteral("animal")] = QJsonValue(QJsonValue::Null);
        }

        // A playable race: its row under the creature's id and its languages.
        QJsonArray idiomas;
        if (e.Texto(QStringLiteral("CmbRaça")) == QStringLiteral("Sim")) {
            const QString grupo = listaCriatura(e, QStringLiteral("CmbRACIAL")).toString();
            QJsonObject raca{{QStringLiteral("RACA"), e.Texto(QStringLiteral("EdtMONSTRO")).trimmed()},
                             {QStringLiteral("ID_CLAFAV1"), idRegraCriatura(l, QStringLiteral("classe"), QStringLiteral("CLASSE"),
                                                                           e.Texto(QStringLiteral("CmbClasse")))},
                             {QStringLiteral("RACIAL"), textoOuNuloCriatura(grupo)}};
            bool ajOk = false;
            const int aj = e.Texto(QStringLiteral("EdtAJUSTENIVEL")).trimmed().toInt(&ajOk);
            // Type 3 covers a blank, unreadable, zero or negative level adjustment, and 2 an
            // adjustment of 1 or more: "0" gives 3 and "2" gives 2.
            raca[QStringLiteral("TIPO")] = !ajOk || aj < 1 ? 3 : 2;
            const QStringList medidas{QStringLiteral("ALTURA"), QStringLiteral("ALTURAF"), QStringLiteral("PESO"),
                                      QStringLiteral("PESOF"),  QStringLiteral("ADULTO"),  QStringLiteral("MADURO"),
                                      QStringLiteral("VELHO"),  QStringLiteral("VENERAVEL")};
            // The first race row of the same racial group acts as the base. With no group chosen
            // it stays empty, which leaves all the measures Null and brings in no languages below.
            TRegistroCriatura base;
            if (!grupo.isEmpty() && l.regra)
                base = l.regra(QStringLiteral("raca"), QStringList{QStringLiteral("ID")} + medidas,
                               {{QStringLiteral("RACIAL"), grupo}});
            // The base race's measures are numbers; one that is not stays out.
            for (const QString &col : medidas) {
                QString v = base.value(col).trimmed();
                v.replace(QLatin1Char(','), QLatin1Char('.'));
                bool numero = false;
                const double d = v.toDouble(&numero);
                // A whole measure goes out as an integer and a fraction as a double: "80" gives 80
                // and "1,75" gives 1.75.
                raca[col] = !numero                  ? QJsonValue(QJsonValue::Null)
                            : d == double(qint64(d)) ? QJsonValue(qint64(d))
                                                     : QJsonValue(d);
            }
            c[QStringLiteral("raca")] = raca;
            const QJsonValue idioma =
                idRegraCriatura(l, QStringLiteral("idiomas"), QStringLiteral("IDIOMA"), e.Texto(QStringLiteral("CmbIdioma")));
            if (!idioma.isNull())
                idiomas.append(QJsonObject{{QStringLiteral("ID_IDM"), idioma}, {QStringLiteral("TIPO"), 1}});
            // The language chosen in the editor is stored as type 1. Type 2 rows are copied from
            // the base race, so they need a valid base ID as well as the linhas reader.
            bool baseOk = false;
            const qint64 idBase = base.value(QStringLiteral("ID")).toLongLong(&baseOk);
            if (baseOk && l.linhas)
                for (const auto &r : l.linhas(QStringLiteral("dados"), QStringLiteral("raca_idm"),
                                              {QStringLiteral("ID_IDM"), QStringLiteral("TIPO")}, QStringLiteral("ID_RAC"), idBase))
                    if (r.value(QStringLiteral("TIPO")) == QLatin1String("2"))
                        idiomas.append(QJsonObject{{QStringLiteral("ID_IDM"), r.value(QStringLiteral("ID_IDM")).toLongLong()},
                                                   {QStringLiteral("TIPO"), 2}});
        } else {
            c[QStringLiteral("raca")] = QJsonValue(QJsonValue::Null);
        }
        // The key is set even for a creature that is not a playable race. The empty list makes
        // Espelha clear old language rows without inserting new ones.
        c[QStringLiteral("raca_idm")] = idiomas;

        // This part is for the server alone: Espelha does not read it and writes no local row from
        // it.
        c[QStringLiteral("imagem")] = QJsonObject{
            {QStringLiteral("IMAGEM"), e.Texto(QStringLiteral("EdtIMAGEM")).trimmed()},
            {QStringLiteral("IDENTIFICAR"), textoOuNuloCriatura(pontoEVirgulaCriatura(e.Texto(QStringLiteral("EdtIDENTIFICAR"))))},
            {QStringLiteral("TIPO"), listaCriatura(e, QStringLiteral("CmbTIPO"))},
            {QStringLiteral("SUBTIPO"), textoOuNuloCriatura(pontoEVirgulaCriatura(e.Texto(QStringLiteral("EdtSUBTIPO"))))}};
        r.criatura = c;
        r.ok = true;
    } catch (const NumeroInvalidoCriatura &n) {
        r.erro = QStringLiteral("O campo \"%1\" não é um número válido. Nada foi gravado.").arg(n.campo);
    }
    return r;
}

namespace {

// Each pair is a child table and the column that points to the creature. The table name is also
// the key of its rows in the JSON from Monta and of its ids in the server's reply.
const char *const kFilhasCriatura[][2] = {{"monstro_item", "ID_MON"}, {"monstro_atq", "ID_MON"}, {"monstro_tal", "ID_MON"},
                                          {"especiais", "ID_MON"},    {"monstro_prc", "ID_MON"}, {"raca_idm", "ID_RAC"}};

// JSON numbers come back as doubles, so a whole one is bound as an integer: 12 is stored as 12 and
// not as 12.0. Anything that is neither null nor a number is bound as text.
void ligaValorCriatura(Sql::Comando &q, int i, const QJsonValue &v)
{
    if (v.isNull() || v.isUndefined())
        q.bindNulo(i);
    else if (v.isDouble()) {
        const double d = v.toDouble();
        if (d == double(qint64(d)))
            q.bind(i, qint64(d));
        else
            q.bind(i, d);
    } else
        q.bind(i, v.toVariant().toString());
}

void insereLocalCriatura(const QString &tabela, const QJsonObject &linha)
{
    // Table and column names cannot be bound as parameters, so they are joined into the SQL text
    // and must come from the constants and keys of this code, not from typed text. Values are
    // bound.
    QStringList cols, marcas;
    for (auto it = linha.begin(); it != linha.end(); ++it) {
        cols << it.key();
        marcas << QStringLiteral("?");
    }
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") +
                                             cols.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                                             marcas.join(QLatin1Char(',')) + QStringLiteral(")"));
    int i = 1;
    // Walks the same unchanged object as the first loop, so value i meets column i. Parameter
    // numbers start at 1.
    for (auto it = linha.begin(); it != linha.end(); ++it)
        ligaValorCriatura(q, i++, it.value());
    q.run();
}

// Removes every row whose key column equals the id. Finding none is no error, so a first save and
// a repeated one take the same path.
void apagaLocalCriatura(const QString &tabela, const QString &chave, qint64 id)
{
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE ") + chave +
                                             QStringLiteral(" = ?"));
    q.bind(1, id);
    q.run();
}

}

void Espelha(const QJsonObject &c, const QJsonObject &resposta, qint64 usuario)
{
    // The server's id replaces whatever Monta sent, which was 0 for a new creature. All the rows
    // below hang on it.
    const qint64 id = qint64(resposta.value(QStringLiteral("id")).toDouble());
    Sql::Savepoint sp([](const QString &sql) { return Regras::Banco().Prepara(sql); }, QStringLiteral("espelho_criatura"));
    QJsonObject m = c.value(QStringLiteral("monstro")).toObject();
    m[QStringLiteral("ID")] = id;
    m[QStringLiteral("ID_FON")] = 99;
    m[QStringLiteral("PAGINA")] = QString::number(usuario);
    // The server's own stamp is kept. Baixar compares it with the server's row, and an equal stamp
    // there means that no copy is needed.
    m[QStringLiteral("DATA_AT")] = resposta.value(QStringLiteral("data_at"));
    // The row is deleted and inserted again instead of updated, so a local column that m does not
    // carry is not preserved.
    apagaLocalCriatura(QStringLiteral("monstro"), QStringLiteral("ID"), id);
    insereLocalCriatura(QStringLiteral("monstro"), m);
    const QJsonObject filhos = resposta.value(QStringLiteral("filhos")).toObject();
    for (const auto &f : kFilhasCriatura) {
        const QString tabela = QLatin1String(f[0]), chave = QLatin1String(f[1]);
        apagaLocalCriatura(tabela, chave, id);
        const QJsonArray linhas = c.value(tabela).toArray();
        const QJsonArray ids = filhos.value(tabela).toArray();
        // Ids are matched to rows by position, so the counts must agree: three attacks with two
        // ids stop the mirror. A table absent from the reply reads as an empty list and passes
        // only when there are no rows for it.
        if (ids.size() != linhas.size())
            throw Sql::Erro(QStringLiteral("O servidor não devolveu os ids de ") + tabela + QStringLiteral("."), QString());
        for (int i = 0; i < linhas.size(); ++i) {
            QJsonObject l = linhas.at(i).toObject();
            l[QStringLiteral("ID")] = ids.at(i);
            l[chave] = id;
            insereLocalCriatura(tabela, l);
        }
    }
    // This table has no separate creature column: its ID is the creature's id. The delete runs
    // even when animal is Null, which is how a removed familiar or mount disappears locally.
    apagaLocalCriatura(QStringLiteral("animal"), QStringLiteral("ID"), id);
    if (c.value(QStringLiteral("animal")).isObject()) {
        QJsonObject a = c.value(QStringLiteral("animal")).toObject();
        a[QStringLiteral("ID")] = id;
        insereLocalCriatura(QStringLiteral("animal"), a);
    }
    // The new race row takes the creature's id in both ID and ID_MON, so an old row found under
    // either key has to go first.
    apagaLocalCriatura(QStringLiteral("raca"), QStringLiteral("ID_MON"), id);
    apagaLocalCriatura(QStringLiteral("raca"), QStringLiteral("ID"), id);
    if (c.value(QStringLiteral("raca")).isObject()) {
        QJsonObject r = c.value(QStringLiteral("raca")).toObject();
        r[QStringLiteral("ID")] = id;
        r[QStringLiteral("ID_MON")] = id;
        insereLocalCriatura(QStringLiteral("raca"), r);
    }
    // Reached only when all the deletes and inserts went through. An exception before this point
    // leaves the savepoint unconfirmed.
    sp.confirma();
}

QString Salvar(TEditor &e, const TSalva &s)
{
    const QString nome = e.Texto(QStringLiteral("EdtMONSTRO")).trimmed();
    if (nome.isEmpty())
        return QStringLiteral("Defina o Nome da Criatura!");
    bool ok = false;
    const qint64 editado = e.idEditado.trimmed().toLongLong(&ok);
    // Only a new creature is checked for a taken name, since an edited one would find its own row.
    // The check looks at the local table, not at the server's.
    const bool nova = !ok || editado <= 0;
    try {
        if (nova) {
            Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ID FROM monstro WHERE MONSTRO = ? LIMIT 1"));
            q.bind(1, nome);
            if (q.step())
                return QStringLiteral("Já existe uma Criatura com este Nome!");
        }
    } catch (const Sql::Erro &x) {
        return QStringLiteral("Erro ao Gravar a Criatura!\n") + x.mensagem;
    }
    // The build comes before the server call, so an invalid number is reported while nothing has
    // been stored anywhere.
    const TMontagem m = Monta(e, EditorCriatura::LeituraDoBanco());
    if (!m.ok)
        return m.erro;
    QJsonObject resposta;
    try {
        resposta = s.servidor(m.criatura);
    } catch (const std::exception &x) {
        return QStringLiteral("Erro ao Gravar a Criatura!\n") + MotivoErro(x);
    }
    // A reply without a usable id counts as a failure, and it stops here before e.idEditado or the
    // local tables change.
    const qint64 id = qint64(resposta.value(QStringLiteral("id")).toDouble());
    if (id <= 0)
        return QStringLiteral("Erro ao Gravar a Criatura!");
    // From now on the creature is the saved one: a second save updates it.
    e.idEditado = QString::number(id);
    // A failure here does not undo the server's save. As e.idEditado is already set, the second
    // save that the message suggests sends the same id and rebuilds the local rows instead of
    // creating another creature.
    try {
        Espelha(m.criatura, resposta, s.usuario);
    } catch (const Sql::Erro &x) {
        return QStringLiteral("A criatura foi gravada no servidor, mas não na sua lista local: ") + x.mensagem +
               QStringLiteral("\nSalve outra vez para refazer a cópia.");
    }
    return QStringLiteral("Criatura Salva e Adicionada a Sua Lista!");
}


namespace {

// The columns a copy moves, per table; the first is the row's own id.
struct CopiaCriatura {
    // This name is used both for the read on the server and for the local delete and insert.
    const char *tabela;
    // The column that holds the creature's id, by which rows are read and deleted. For animal it
    // is the row's own ID.
    const char *chave;
    // Split on bare commas, so the list must have no spaces. Names are in capitals because they
    // are looked up in the upper-case set from numericasLocaisCriatura.
    const char *colunas;
};
// These are the tables Espelha writes beside monstro. A column added to a builder in Monta also
// has to be added here, or a downloaded copy will lack it.
const CopiaCriatura kCopiasCriatura[] = {
    {"monstro_item", "ID_MON", "ID,ID_ITEM,QTD,ID_MON,BONUS"},
    {"monstro_atq", "ID_MON", "ID,ORD,ID_MON,TIPO,QTD,ID_ARM,BONUS,BASE,QTD_DADO,DADO,XFOR,MAGICO,USA_BBA,TAM_ARM,FOR_ARCO"},
    {"monstro_tal", "ID_MON", "ID,ID_MON,ID_TAL,TIPO"},
    {"especiais", "ID_MON", "ID,ID_MON,AQ,NOME,COMPLEMENTO,TESTE,HAB_CD,EFEITO,QTD_DADO,DADO,XFOR,TIPO"},
    {"monstro_prc", "ID_MON", "ID,ID_MON,ID_PRC,GRADUACAO,BONUS,TIPO,MODIFICADOR"},
    {"animal", "ID", "ID,TIPO_FAMILIAR,NIVEL_FAMILIAR,TIPO_MONT,PES,VALOR"},
    {"raca", "ID_MON", "ID,ID_MON,RACA,ID_CLAFAV1,TIPO,RACIAL,ALTURA,ALTURAF,PESO,PESOF,ADULTO,MADURO,VELHO,VENERAVEL"},
    {"raca_idm", "ID_RAC", "ID,ID_RAC,ID_IDM,TIPO"},
};
// BUSCA is left out on purpose of the fetch: Baixar derives it from the name. The pieces join into
// one string, so each line but the last must end with a comma.
const char *const kColunasCopiaMonstro =
    "ID,ID_FON,PAGINA,MONSTRO,RACIAL,BIPEDE,TIPO,SUBTIPO,TAMANHO,QTD_DV,DV,DESL_TERRA,DESL_VOO,TIPO_VOO,DESL_NADO,"
    "DESL_ESCALA,DESL_ESCAVA,ESPACO,ALCANCE,PROG_CLAS,PROG1_DE,PROG1_A,PROG2_DE,PROG2_A,ID_CLA,NIV_CLA,FORTITUDE,"
    "REFLEXOS,VONTADE,FORCA,FOR_MOD,DESTREZA,DES_MOD,CONSTITUICAO,CON_MOD,INTELIGENCIA,INT_MOD,SABEDORIA,SAB_MOD,"
    "CARISMA,CAR_MOD,CA_MATURAL,CA_OUT,CA_DEFLEXAO,RD,RD_TIPO,RM,ND,AJUSTENIVEL,ID_PLN,ORGANIZACAO,AMBIENTE,CLIMA,"
    "TENDENCIAF,TENDENCIA1,TENDENCIA2,MOEDAS,BENS,ITENS,TESOUROS,DATA_AT,DESCRICAO,IDENTIFICAR";

// The numeric columns of a local table (by their declared type).
QSet<QString> numericasLocaisCriatura(const QString &tabela)
{
    QSet<QString> r;
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"));
    q.bind(1, tabela);
    while (q.step()) {
        const QString tipo = q.texto(1).toUpper();
        // The declared type is matched by substring, so "INTEGER", "BIGINT" and "DOUBLE" all count
        // as numeric. A table that does not exist yields an empty set, and its values would then
        // be treated as text.
        if (tipo.contains(QLatin1String("INT")) || tipo.contains(QLatin1String("REAL")) ||
            tipo.contains(QLatin1String("NUM")) || tipo.contains(QLatin1String("DOUB")) ||
            tipo.contains(QLatin1String("FLOA")))
            r.insert(q.texto(0).toUpper());
    }
    return r;
}

// A value read from the server, in its local column's type: numbers with the decimal
// comma read as a point, texts exactly as they came.
QJsonValue valorCopiaCriatura(const QString &texto, bool numerica)
{
    // Blank becomes Null for text columns too. In a numeric column "1,5" gives 1.5, and a text
    // that does not parse is kept as it came instead of being lost.
    if (texto.trimmed().isEmpty())
        return QJsonValue(QJsonValue::Null);
    if (!numerica)
        return QJsonValue(texto);
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? QJsonValue(d) : QJsonValue(texto);
}

// Each listed column gets a key, with Null when the record has no value for it, so the INSERT
// names the full column list for each row.
QJsonObject linhaCopiaCriatura(const TRegistroCriatura &r, const QStringList &colunas,
                               const QSet<QString> &numericas)
{
    QJsonObject o;
    for (const QString &c : colunas)
        o[c] = valorCopiaCriatura(r.value(c), numericas.contains(c));
    return o;
}

}

// True means there is nothing left to do, not that a copy was made: ids up to 9999, a creature the
// server does not have and a local copy that is already current all return true. False comes only
// from an exception.
bool Baixar(qint64 id, QString *erro)
{
    if (id <= 9999)
        return true;
    const QString falha = QStringLiteral("Falha em Adicionar a criatura na sua Lista!");
    try {
        const TLeituraEditor l = EditorCriatura::LeituraDoBanco();
        const QStringList colunas = QString::fromLatin1(kColunasCopiaMonstro).split(QLatin1Char(','));
        const auto servidor = l.linhas(QStringLiteral("comum"), QStringLiteral("monstro"), colunas, QStringLiteral("ID"), id);
        if (servidor.isEmpty())
            return true;
        const auto &row = servidor.first();
        {
            // The inner block ends the life of q before any write begins. With no local row the
            // stamps are not compared at all and the copy goes ahead.
            Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT DATA_AT FROM monstro WHERE ID = ?"));
            q.bind(1, id);
            if (q.step()) {
                // A missing or unreadable stamp counts as the earliest.
                const QDateTime local = Uteis::ParseDateTime(q.nulo(0) ? QString() : q.texto(0));
                const QDateTime remoto = Uteis::ParseDateTime(row.value(QStringLiteral("DATA_AT")));
                // The local row stays when the server's stamp is unreadable, equal or older. An
                // unreadable local stamp with a valid remote one leads to a copy.
                if (!remoto.isValid() || (local.isValid() && remoto <= local))
                    return true;
            }
        }
        // Everything is read before the first write, so a failed read changes nothing.
        QList<QPair<QString, QList<QJsonObject>>> filhas;
        // filhas is filled in the order of kCopiasCriatura, and the write loop below pairs the two
        // by index, so both loops must walk the same table list.
        for (const auto &f : kCopiasCriatura) {
            const QString tabela = QLatin1String(f.tabela);
            const QStringList cols = QString::fromLatin1(f.colunas).split(QLatin1Char(','));
            const QSet<QString> num = numericasLocaisCriatura(tabela);
            QList<QJsonObject> linhas;
            for (const auto &r : l.linhas(QStringLiteral("comum"), tabela, cols, QLatin1String(f.chave), id))
                linhas << linhaCopiaCriatura(r, cols, num);
            filhas.append({tabela, linhas});
        }
        QJsonObject m = linhaCopiaCriatura(row, colunas, numericasLocaisCriatura(QStringLiteral("monstro")));
        // Overwrites the value parsed from text with the requested id, so the main row matches the
        // key used for all the deletes.
        m[QStringLiteral("ID")] = id;
        m[QStringLiteral("BUSCA")] = Uteis::StripAccents(row.value(QStringLiteral("MONSTRO")));

        // From here on the writes stand or fall together: the savepoint is confirmed only after
        // the last child table is done.
        Sql::Savepoint sp([](const QString &sql) { return Regras::Banco().Prepara(sql); }, QStringLiteral("copia_criatura"));
        apagaLocalCriatura(QStringLiteral("monstro"), QStringLiteral("ID"), id);
        insereLocalCriatura(QStringLiteral("monstro"), m);
        int i = 0;
        for (const auto &f : kCopiasCriatura) {
            const auto &[tabela, linhas] = filhas.at(i++);
            // Runs even when the server sent no rows for the table, so children removed on the
            // server also vanish locally.
            apagaLocalCriatura(tabela, QLatin1String(f.chave), id);
            // As in Espelha, an old race row may sit under the same ID with another ID_MON, and it
            // would stand in the way of the new one.
            if (tabela == QLatin1String("raca"))
                apagaLocalCriatura(tabela, QStringLiteral("ID"), id);
            for (const QJsonObject &linha : linhas)
                insereLocalCriatura(tabela, linha);
        }
        sp.confirma();
        return true;
    } catch (const std::exception &x) {
        // The caller may pass null when it does not need the reason; the false result still tells
        // of the failure.
        if (erro)
            *erro = falha + QStringLiteral("\n") + MotivoErro(x);
        return false;
    }
}

}
