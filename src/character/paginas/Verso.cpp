/*
 * Turns a character's sheet, feat table and database rows into the HTML pieces of the back page.
 * TPaginaVerso::Etapa picks the pieces for each stage and puts them under their placeholder tags:
 * finished markup goes through PreencheHtml, plain values through Preenche. The builders in the
 * Verso namespace reach the database only through the callbacks in TFontesPaginas, and an unset
 * query or name callback gives blank values instead of a failure. MotorAtual and FontesServidor
 * tie the page to the running program, while the builders themselves work on whatever they are
 * given.
 */
#include "Verso.h"

#include "Consulta.h"
#include "Numeros.h"
#include "Pagina.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Trace.h"
#include "Tags.h"
#include "Texto.h"

#include <QFile>

namespace {

// Section of the sheet that holds both the load text and the ally summaries.
const QString kImprimirVerso = QStringLiteral("Imprimir");
// Row count shared by the equipment, gains and spells tables. The equipment query in Etapa carries
// its own "48" as a limit, so the two must change together.
constexpr int kLinhas = 48;

// A cell of a generated row: escaped, and a "|" that can no longer be read as a placeholder.
QString CelulaVerso(const QString &texto)
{
    // The escape must come first: done the other way round, it would turn the "&" of "&#124;" into
    // "&amp;" and the page would show the code instead of the bar.
    return Uteis::HtmlTexto(texto).replace(QLatin1Char('|'), QLatin1String("&#124;"));
}

QString Linha(const QString &a, const QString &b)
{
    return QStringLiteral("<tr>\n<td>") + CelulaVerso(a) + QStringLiteral("</td>\n<td class=\"left-align max-TOP\">") +
           CelulaVerso(b) + QStringLiteral("</td>\n</tr>\n");
}

// Pads a table that already has de rows: 5 rows get 43 blank ones, and 48 get none.
QString Vazias(int de)
{
    QString html;
    for (int n = de; n < kLinhas; ++n)
        html += QStringLiteral("<tr>\n<td></td>\n<td></td>\n</tr>\n");
    return html;
}

// A whole number with digits only; 0 for anything else (ids reach a look-up only this way).
qint64 IdVerso(const QString &texto)
{
    const QString t = texto.trimmed();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    // toLongLong alone would also take a sign, as in "+5", so the text must equal its own digits
    // too. " 12 " gives 12, while "-3", "12a" and an empty text give 0, which callers treat as no
    // id.
    return ok && n > 0 && Uteis::DigitsOnly(t) == t ? n : 0;
}

// The text of the n-th "[...]" of an item (0 the first).
QString Colchete(const QString &item, int n)
{
    // Each round finds one bracket pair and moves past its "]". For "12[3][7]", n = 0 gives "3"
    // and n = 1 gives "7". The loop has no bound of its own: it ends at the wanted pair or when a
    // bracket is missing, which gives an empty text.
    qsizetype pos = 0;
    for (int i = 0;; ++i) {
        const qsizetype a = item.indexOf(QLatin1Char('['), pos);
        if (a < 0)
            return {};
        const qsizetype b = item.indexOf(QLatin1Char(']'), a);
        if (b < 0)
            return {};
        if (i == n)
            return item.mid(a + 1, b - a - 1);
        pos = b + 1;
    }
}

double Soma(const TFontesPaginas &f, const QString &campos, const QString &condicao)
{
    // The reply is read by the tag VALOR, so a computed column must be given that name, as
    // Recursos does with "Sum(VALOR) VALOR".
    const QString r = f.Consulta ? f.Consulta(QStringLiteral("campanha"), QStringLiteral("itens"), campos, condicao, QString())
                                 : QString();
    return Uteis::TextToFloat(Uteis::GetTag(r, QStringLiteral("VALOR")), 0);
}

QString Ouro(double valor)
{
    // Three decimals, as the sheet always wrote money.
    return Uteis::FormatDecimal(QStringLiteral("0"), QStringLiteral("Q"), valor) + QStringLiteral("PO");
}

// In t, what follows marca and one blank, up to the next "|", less the blank before it.
QString Limite(const QString &t, const QString &marca)
{
    const qsizetype i = t.indexOf(marca);
    if (i < 0)
        return {};
    // The added 1 skips the blank after the marker. In "Leve até 50 kg | Média até 100 kg |" the
    // marker "Leve até" has 8 characters, so the value starts at 9, the bar is at 15, and "50 kg "
    // loses its last blank. Without a later bar, the rest of the text is taken.
    const qsizetype ini = i + marca.size() + 1;
    const qsizetype fim = t.indexOf(QLatin1Char('|'), ini);
    QString v = t.mid(ini, fim < 0 ? -1 : fim - ini);
    if (v.endsWith(QLatin1Char(' ')))
        v.chop(1);
    return v;
}

}

namespace Verso {

QString Modelo()
{
    QFile f(QStringLiteral(":/paginas/verso.html"));
    // A template that cannot be opened gives an empty text, not an error. The constructor of
    // TPaginaVerso uses this function as its default argument, so the resource is read again for
    // each page built without an explicit template.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

TMotorVerso MotorAtual()
{
    // Gathers the values once, so the stages work from this structure and do not go back to the
    // global state. A session id that is not a positive whole number becomes 0, and the queries
    // then ask for ID_PER = 0.
    const TEstadoPersonagem &e = EstadoPersonagem();
    TMotorVerso m;
    m.idPersonagem = IdVerso(Sessao().vID_PER);
    m.nome = e.PerNome;
    m.talentos = e.talentos;
    return m;
}

QString LinhasEquipamento(const QString &registros)
{
    QString html;
    int n = 0;
    Uteis::RecordReader r(registros);
    // Records beyond the 48th are left out. n counts the rows written, so Vazias adds exactly what
    // is missing, and an empty reply gives 48 blank rows.
    while (r.next() && n < kLinhas) {
        ++n;
        html += Linha(r.value(u"ATUAL"), r.value(u"ITEM"));
    }
    return html + Vazias(n);
}

QString LinhasGanhos(const Tabela &talentos)
{
    QString html;
    int n = 0;
    // Starts at 1 because row 0 holds the titles. i and n advance together, so n is the number of
    // rows written. QStringList::value returns an empty text for a column that a short row lacks,
    // where plain indexing would be out of range.
    for (qsizetype i = 1; i < talentos.size() && n < kLinhas; ++i, ++n) {
        const QStringList &t = talentos[i];
        const QString detalhe = t.value(ColTalento::Tipo);
        html += Linha(t.value(ColTalento::DV),
                      t.value(ColTalento::Texto) +
                          (detalhe.isEmpty() ? QString() : QLatin1Char('(') + detalhe + QLatin1Char(')')));
    }
    return html + Vazias(n);
}

QString LinhasMagias(const QString &preparadas, const TFontesPaginas &f)
{
    // Items look like "12[3][7]": spell id, then quantity, then class id. The row number is also
    // the position in the list, so an item without a valid id leaves a blank row in its place
    // instead of moving the later ones up, and items past the 48th are ignored.
    QStringList itens = preparadas.split(QLatin1Char(','));
    QString html;
    for (int n = 0; n < kLinhas; ++n) {
        const QString item = itens.value(n);
        const qsizetype a = item.indexOf(QLatin1Char('['));
        const qint64 idMagia = IdVerso(a < 0 ? item : item.left(a));
        // The quantity is written before the id is checked, so it shows even when the spell cells
        // stay blank.
        const QString qtd = Colchete(item, 0);
        html += QStringLiteral("<tr>\n<td>") + CelulaVerso(qtd) + QStringLiteral("</td>\n");
        if (idMagia > 0) {
            // Without a valid class id, the abbreviation and the level are not looked up, but the
            // spell name still is. A full row costs up to three look-ups, so a full table can make
            // 144 calls in this one stage.
            const qint64 idClasse = IdVerso(Colchete(item, 1));
            const QString magia = f.Nome ? f.Nome(QStringLiteral("magias"), QStringLiteral("MAGIA"), idMagia) : QString();
            const QString abrev =
                f.Nome && idClasse > 0 ? f.Nome(QStringLiteral("classe"), QStringLiteral("ABREV"), idClasse) : QString();
            // The level depends on the pair of class and spell, so it comes from magias_cla and
            // not from the spell itself. Both ids in the condition are numbers that passed
            // IdVerso, so no sheet text enters the statement.
            const QString nivel =
                f.Consulta && idClasse > 0
                    ? Uteis::GetTag(f.Consulta(QStringLiteral("dados"), QStringLiteral("magias_cla"), QStringLiteral("NIVEL"),
                                               QStringLiteral("ID_CLA = %1 and ID_MAG = %2").arg(idClasse).arg(idMagia),
                                               QStringLiteral("1")),
                                    QStringLiteral("NIVEL"))
                    : QString();
            html += QStringLiteral("<td class=\"left-align max-TOP\">") + CelulaVerso(magia) + QStringLiteral("</td>\n<td>") +
                    CelulaVerso(abrev + QLatin1Char(' ') + nivel) + QStringLiteral("º</td>\n</tr>\n");
        } else {
            html += QStringLiteral("<td></td>\n<td></td>\n</tr>\n");
        }
    }
    return html;
}

QList<QPair<QString, QString>> Recursos(qint64 id, const TFontesPaginas &f)
{
    // Appended to each condition, which keeps every sum within this one character.
    const QString per = QStringLiteral(" and ID_PER = ") + QString::number(id);
    const QString soma = QStringLiteral("Sum(VALOR) VALOR");
    // RECA is all entries less all exits: 150 in and 40 out give 110. Entries are not split by
    // ORIGEM here, while RECV and RECE below divide the same entries into those whose ORIGEM is
    // not 'D' and those where it is. RECI is no sum: it reads VALOR from the row with ID_ITEM = 1.
    const double entradas = Soma(f, soma, QStringLiteral("SOMA = 'E'") + per);
    const double saidas = Soma(f, soma, QStringLiteral("SOMA = 'S'") + per);
    return {
        qMakePair(QStringLiteral("RECA"), Ouro(entradas - saidas)),
        qMakePair(QStringLiteral("RECI"), Ouro(Soma(f, QStringLiteral("VALOR"), QStringLiteral("ID_ITEM = 1") + per))),
        qMakePair(QStringLiteral("RECV"), Ouro(Soma(f, soma, QStringLiteral("SOMA = 'E' and ORIGEM <> 'D'") + per))),
        qMakePair(QStringLiteral("RECS"), Ouro(saidas)),
        qMakePair(QStringLiteral("RECE"), Ouro(Soma(f, soma, QStringLiteral("SOMA = 'E' and ORIGEM = 'D'") + per))),
    };
}

QList<QPair<QString, QString>> Carga(const QString &cargas, const QString &rotulo)
{
    // The added bar guarantees that the first cut below finds one even in an empty text, and that
    // the last limit has an end.
    const QString t = cargas + QStringLiteral(" |");
    QString atual = t.left(t.indexOf(QLatin1Char('|')));
    if (atual.endsWith(QLatin1Char(' ')))
        atual.chop(1);
    // 13 is the length of "Carga Atual: ". This label must go before the next colon is removed, or
    // the search would no longer match it. "Carga Atual: Leve: 20" becomes "Leve: 20" and then
    // "Leve 20".
    const qsizetype c = atual.indexOf(QStringLiteral("Carga Atual: "));
    if (c >= 0)
        atual.remove(c, 13);
    const qsizetype p = atual.indexOf(QLatin1Char(':'));
    if (p >= 0)
        atual.remove(p, 1);
    // Only the label's part from "(Nega" on is used, at most 100 characters of it. With "Leve 20"
    // and a label ending in "(Nega 5)", the box shows "Leve 20 (Nega 5Kg)". A label without that
    // part changes nothing.
    const qsizetype nega = rotulo.indexOf(QStringLiteral("(Nega"));
    if (nega >= 0) {
        atual += QLatin1Char(' ') + rotulo.mid(nega, 100);
        const qsizetype f = atual.indexOf(QLatin1Char(')'));
        if (f >= 0)
            atual.replace(f, 1, QStringLiteral("Kg)"));
    }
    // The limits are cut from t, which the edits to atual have not touched.
    return {
        qMakePair(QStringLiteral("CRGA"), atual),
        qMakePair(QStringLiteral("CRGL"), Limite(t, QStringLiteral("Leve até"))),
        qMakePair(QStringLiteral("CRGM"), Limite(t, QStringLiteral("Média até"))),
        qMakePair(QStringLiteral("CRGP"), Limite(t, QStringLiteral("Pesada até"))),
        qMakePair(QStringLiteral("CRGER"), Limite(t, QStringLiteral("Erguer até"))),
        qMakePair(QStringLiteral("CRGEM"), Limite(t, QStringLiteral("Empurrar até"))),
    };
}

QPair<QString, QString> Aliados(const TFicha &f)
{
    // The order of this list is the priority. A kind counts as present when its text in the sheet
    // is not empty. With Familiar, Montaria and Animal filled, the first two are returned and
    // Animal is not shown.
    static const QStringList tipos = {QStringLiteral("Familiar"), QStringLiteral("Companheiro"),
                                      QStringLiteral("Montaria"), QStringLiteral("Animal")};
    QString k1, k2;
    for (const QString &k : tipos) {
        if (f.Texto(kImprimirVerso, k).isEmpty())
            continue;
        if (k1.isEmpty())
            k1 = k;
        else if (k2.isEmpty())
            k2 = k;
    }
    return {k1, k2};
}

QString BlocoAliado(const QString &s)
{
    // Reads one tag of the summary and escapes it, so the only markup in the block is what is
    // written here.
    const auto v = [&s](const char *tag) { return Uteis::HtmlTexto(Uteis::GetTag(s, QLatin1String(tag))); };
    QString b = QStringLiteral("<b>") + v("NOME") + QStringLiteral("</b><br>(") + v("MONSTRO") + QStringLiteral(" - ") +
                v("TIPO") + QStringLiteral(" - ") + v("TAMANHO") + QStringLiteral(")<br><b>PV:</b> ") + v("PV") +
                QStringLiteral("  <b>CA:</b> ") + v("CA") + QStringLiteral("  <b>Iniciativa:</b> ") + v("INICIA") +
                QStringLiteral("<br><b>Deslocamento:</b> ") + v("DESLOCA") +
                QStringLiteral("<br><b>Resistências: Fort:</b> ") + v("FORT") + QStringLiteral(" <b>Ref:</b> ") +
                v("REF") + QStringLiteral(" <b>Von:</b> ") + v("VON") + QStringLiteral("<br><b>Atributos:</b> ") +
                v("HAB") + QStringLiteral("<br><b>Ataques:</b> ") + v("ATQ");
    // The two special lines, this one and QESP, appear only when they have text. The other labels
    // are always written, even with an empty value.
    if (!v("AESP").isEmpty())
        b += QStringLiteral("<br><b>Ataques Especiais:</b> ") + v("AESP");
    b += QStringLiteral("<br><b>Pericias:</b> ") + v("PRC");
    if (!v("QESP").isEmpty())
        b += QStringLiteral("<br><b>Qualidades Especiais:</b> ") + v("QESP");
    // Done once over the finished block, which works because the fixed markup contains no bar: any
    // bar found here came from a value.
    return b.replace(QLatin1Char('|'), QLatin1String("&#124;"));
}

}

// The engine values and the sources are moved into the page because the stages run after the
// constructor has returned. A callback passed in must therefore stay callable until the last
// stage.
TPaginaVerso::TPaginaVerso(const TFicha &ficha, TMotorVerso motor, TFontesPaginas fontes, QString modelo)
    : TPaginaFicha(Paginas::Verso, std::move(modelo)), m_ficha(ficha), m_m(std::move(motor)), m_f(std::move(fontes))
{
}

TPaginaVerso::~TPaginaVerso() = default;

void TPaginaVerso::Etapa(int n)
{
    // Each stage fills its own tags and uses nothing that another stage produced. A number outside
    // 1 to 5 does nothing.
    switch (n) {
    case 1: {
        Preenche(QStringLiteral("VERSO"), m_m.nome + QStringLiteral(" Verso"));
        // The descending order matters together with the limit: when more than 48 items qualify,
        // those with the highest ATUAL are kept.
        const QString itens =
            m_f.Consulta ? m_f.Consulta(QStringLiteral("campanha"), QStringLiteral("itens"), QStringLiteral("ITEM,ATUAL"),
                                        QStringLiteral("ATUAL > 0 and ID_PER = ") + QString::number(m_m.idPersonagem) +
                                            QStringLiteral(" order by ATUAL desc"),
                                        QStringLiteral("48"))
                         : QString();
        PreencheHtml(QStringLiteral("EQPS"), Verso::LinhasEquipamento(itens));
        break;
    }
    case 2:
        PreencheHtml(QStringLiteral("TALS"), Verso::LinhasGanhos(m_m.talentos));
        break;
    case 3:
        PreencheHtml(QStringLiteral("MAGS"),
                     Verso::LinhasMagias(m_ficha.Texto(QStringLiteral("Magias"), QStringLiteral("Preparadas")), m_f));
        break;
    case 4:
        for (const auto &[tag, valor] : Verso::Recursos(m_m.idPersonagem, m_f))
            Preenche(tag, valor);
        // With no RotuloCarga the label is empty, and Carga then adds no "(Nega" part.
        for (const auto &[tag, valor] :
             Verso::Carga(m_ficha.Texto(kImprimirVerso, QStringLiteral("Cargas")), m_f.RotuloCarga ? m_f.RotuloCarga() : QString()))
            Preenche(tag, valor);
        break;
    case 5: {
        const auto [k1, k2] = Verso::Aliados(m_ficha);
        // All four ally tags are filled even when there is no ally, so their placeholders are
        // replaced by an empty text. The sheet is not asked for an empty key.
        Preenche(QStringLiteral("TP_ALI1"), k1);
        PreencheHtml(QStringLiteral("ALI1"), k1.isEmpty() ? QString() : Verso::BlocoAliado(m_ficha.Texto(kImprimirVerso, k1)));
        Preenche(QStringLiteral("TP_ALI2"), k2);
        PreencheHtml(QStringLiteral("ALI2"), k2.isEmpty() ? QString() : Verso::BlocoAliado(m_ficha.Texto(kImprimirVerso, k2)));
        break;
    }
    default:
        break;
    }
}

namespace Verso {

TFontesPaginas FontesServidor()
{
    TFontesPaginas f;
    f.Consulta = [](const QString &banco, const QString &tabela, const QString &campos, const QString &condicao,
                    const QString &limite) { return Uteis::SelectRows(banco, tabela, campos, condicao, limite); };
    f.Nome = [](const QString &tabela, const QString &campo, qint64 id) {
        const QString t = QString::number(id);
        // Feats and items have look-ups of their own, and any other table is read from the "dados"
        // database. The spell and class names of the back page take that last way.
        if (tabela == QLatin1String("talentos"))
            return Uteis::FeatLookup(t, campo, QString());
        if (tabela == QLatin1String("itens"))
            return Uteis::ItemLookup(t, campo, QString());
        return Uteis::LookupName(QStringLiteral("dados"), tabela, campo, t);
    };
    f.LeDetalhes = [](qint64 id) {
        return Uteis::GetTag(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                               QStringLiteral("DETALHES"), QStringLiteral("ID = ") + QString::number(id),
                                               QString()),
                             QStringLiteral("DETALHES"));
    };
    // One bound value: nothing of the body reaches the statement.
    f.GravaDetalhes = [](qint64 id, const QString &corpo) {
        // A result above 0 counts as saved; anything else is reported to the caller as false.
        return Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("personagem"), QString::number(id),
                                 QStringLiteral("DETALHES"), QStringList{corpo}) > 0;
    };
    // The character id is read from the session when the save runs, not when the sources are
    // built, unlike the two detail callbacks, which receive their id from the caller.
    f.GravaFicha = [] { return Uteis::GravaFicha(Sessao().vID_PER); };
    f.Erro = [](const QString &linha) { Uteis::AppendError(linha); };
    return f;
}

}
