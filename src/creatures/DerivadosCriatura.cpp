/*
 * Keeps the creature editor's dependent fields in step with the one that changed, and works out a
 * challenge estimate from the result. Derivados makes a short-lived TDerivados whose Mudou picks a
 * handler by control name; handlers read with Texto and write with Define, which calls back here
 * when a written field changes, so one template can cascade through type, size and hit dice. The
 * type and template records last read live on the editor (registroTipo, registroModelo), because
 * ND needs them after the handler object is gone.
 */
#include "DerivadosCriatura.h"

#include "Listas.h"

#include <QRegularExpression>
#include <QSet>
#include <cmath>

namespace EditorCriatura {

namespace {

QString nomeDerivado(const char *nome) { return QString::fromUtf8(nome); }

// Tells a given number from a blank or purely verbal field: "12" and "d8" pass, "Nula" does not.
bool temDigitoDerivado(const QString &t)
{
    static const QRegularExpression digito(QStringLiteral("\\d"));
    return t.contains(digito);
}

// A whole number from a field or a column ("12", a stored "12.0"); 0 for anything else.
qint64 inteiroDerivado(const QString &texto)
{
    // The exact integer parse comes first so long numbers lose no digits; the real-number route
    // then turns "12.0" into 12, while "12.5" and "12,0" give 0.
    const QString t = texto.trimmed();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (ok)
        return n;
    const double d = t.toDouble(&ok);
    return ok && std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 1e15 ? qint64(d) : 0;
}

// A number with a decimal comma or point; 0 for anything else.
double decimalDerivado(const QString &texto)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

// A range's start after `ate` (a whole number up to 100000, else 0) and its 101 ends
// from `primeiro` after it, none chosen.
void abreFaixaDerivado(TEditor &e, const char *inicio, const char *lista, const QString &ate, int primeiro)
{
    // With `ate` "4" and `primeiro` 1 the start is 5 and the ends run 5 to 105; with `primeiro` 2
    // they run 6 to 106. The list is replaced directly, not through Define, so no handler runs for
    // the cleared end.
    qint64 n = inteiroDerivado(ate);
    if (n < 0 || n > 100000)
        n = 0;
    e.Define(nomeDerivado(inicio), QString::number(n + 1));
    TEscolhaCampo &fim = e.listas[nomeDerivado(lista)];
    fim.itens = Numeros(n + primeiro, n + primeiro + 100);
    fim.indice = -1;
}

}

QString MetrosLista(double v)
{
    // The 'g' format drops trailing zeros, which is how the lists spell their entries.
    QString s = QString::number(v, 'g', 10);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

// "Médio" is entry 4 and gives entry 5, "Grande". For the last entry, 9, the minimum of 10 and 9
// keeps the index inside the list.
QString TamanhoSeguinte(const QString &tamanho)
{
    const qsizetype i = Tamanhos().indexOf(tamanho);
    if (i < 0)
        return QString();
    return Tamanhos().at(std::min<qsizetype>(i + 1, Tamanhos().size() - 1));
}

QPair<QString, QString> EspacoAlcance(const QString &tamanho)
{
    // The two smallest take the smallest entries of the space list: a square holds several.
    static const char *const tabela[10][2] = {{"0,1", "0"}, {"0,3", "0"}, {"0,75", "0"}, {"1,5", "1,5"},
                                              {"1,5", "1,5"}, {"3", "3"},   {"4,5", "4,5"},  {"6", "6"},
                                              {"9", "9"},     {"12", "9"}};
    // Row i of the table belongs to entry i of Tamanhos(), so a size added or moved there needs
    // the same change here. "Grande", entry 5, gives "3" and "3". The texts must be spelled as in
    // CmbESPACO and CmbALCANCE.
    const qsizetype i = Tamanhos().indexOf(tamanho);
    if (i < 0)
        return {};
    return {QString::fromLatin1(tabela[i][0]), QString::fromLatin1(tabela[i][1])};
}

void Derivados(TEditor &editor, const QString &controle) { TDerivados(editor).Mudou(controle); }

void TDerivados::Mudou(const QString &c)
{
    static const QSet<QString> tipo = {QStringLiteral("CmbTIPO_FAMILIAR"), QStringLiteral("CmbTIPO_MONT"),
                                       QStringLiteral("CmbPES"),           QStringLiteral("CmbRaça"),
                                       QStringLiteral("CmbClasse"),        QStringLiteral("CmbIdioma")};
    static const QSet<QString> defesas = {QStringLiteral("EdtRD"), QStringLiteral("EdtRD_TIPO"), QStringLiteral("EdtRM")};
    // The type handler also runs during a load: Reabrir sets the type before the hit die, saves,
    // abilities and challenge, so the stored values replace those derived here.
    if (c == QLatin1String("CmbTIPO"))
        CmbTIPOChange();
    else if (tipo.contains(c)) {
        // A loaded creature's own hit die and saves, put in before these lists, stay.
        if (!m_e.Carregando())
            CmbTIPOChange();
    } else if (c == QLatin1String("EdQTD_DV"))
        EdQTD_DVChange();
    else if (c == QLatin1String("CmbTAMANHO"))
        CmbTAMANHOChange();
    else if (c == QLatin1String("CmbPROG1_A") || c == QLatin1String("CmbCla"))
        CmbPROG1_AChange();
    else if (c == QLatin1String("CmbMODELO"))
        CmbMODELOChange();
    else if (defesas.contains(c))
        EdtRDChange();
}

void TDerivados::CmbTIPOChange()
{
    const QString tipo = m_e.Texto(nomeDerivado("CmbTIPO"));
    // Without a type the cached record is dropped and the other fields keep their contents.
    if (tipo.isEmpty()) {
        m_e.registroTipo.clear();
        return;
    }
    // The reader may be unset; an empty record then answers every column with an empty text, and
    // the writes below are skipped.
    const auto &regra = m_e.Leitura().regra;
    m_e.registroTipo = regra ? regra(QStringLiteral("tipo"),
                                     {QStringLiteral("DV"), QStringLiteral("FORT"), QStringLiteral("ND_DV"),
                                      QStringLiteral("REF"), QStringLiteral("VON")},
                                     {{QStringLiteral("NOME"), tipo}})
                             : TRegistroCriatura();
    const TRegistroCriatura &r = m_e.registroTipo;
    if (!r.value(QStringLiteral("DV")).trimmed().isEmpty())
        m_e.Define(nomeDerivado("CmbDV"), r.value(QStringLiteral("DV")).trimmed());
    for (auto [coluna, lista] : {std::pair{"FORT", "CmbFORTITUDE"}, {"REF", "CmbREFLEXOS"}, {"VON", "CmbVONTADE"}}) {
        const QString v = r.value(QString::fromLatin1(coluna)).trimmed();
        // A save column holding 12 means "Bom" and any other filled value "Ruim", the same reading
        // Reabrir uses. An empty column leaves the save as it is.
        if (!v.isEmpty())
            m_e.Define(nomeDerivado(lista), inteiroDerivado(v) == 12 ? QStringLiteral("Bom") : QStringLiteral("Ruim"));
    }
    if (tipo == QLatin1String("Morto-Vivo"))
        m_e.Define(nomeDerivado("EdtCONSTITUICAO"), QStringLiteral("Nula"));
    // Comes after registroTipo is replaced, since ND divides the hit dice by that record's ND_DV.
    CalculaND();
}

void TDerivados::EdQTD_DVChange()
{
    const QString dv = m_e.Texto(nomeDerivado("EdQTD_DV"));
    // A count without a digit leaves the ranges, labels and estimate alone. "12" opens the first
    // range at 13 with ends 13 to 113.
    if (!temDigitoDerivado(dv))
        return;
    abreFaixaDerivado(m_e, "EdtPROG1_DE", "CmbPROG1_A", dv, 1);
    const QString tamanho = m_e.Texto(nomeDerivado("CmbTAMANHO"));
    if (!tamanho.isEmpty()) {
        m_e.textos.insert(nomeDerivado("LbProg1"), tamanho);
        // The largest size has no next one, so the second label is left untouched here.
        if (tamanho != QLatin1String("Colossal+"))
            m_e.textos.insert(nomeDerivado("LbProg2"), TamanhoSeguinte(tamanho));
    }
    CalculaND();
}

void TDerivados::CmbTAMANHOChange()
{
    const QString tamanho = m_e.Texto(nomeDerivado("CmbTAMANHO"));
    if (tamanho.isEmpty())
        return;
    m_e.textos.insert(nomeDerivado("LbProg1"), tamanho);
    m_e.textos.insert(nomeDerivado("LbProg2"), TamanhoSeguinte(tamanho));
    const auto [espaco, alcance] = EspacoAlcance(tamanho);
    // Choosing a size overwrites space and reach; a load puts the stored ones back afterwards.
    m_e.Define(nomeDerivado("CmbESPACO"), espaco);
    m_e.Define(nomeDerivado("CmbALCANCE"), alcance);
    CalculaND();
}

void TDerivados::CmbPROG1_AChange()
{
    // An end of 10 starts the second range at 11 with ends 12 to 112. With no end chosen it counts
    // as 0, so the range starts at 1.
    abreFaixaDerivado(m_e, "EdtPROG2_DE", "CmbPROG2_A", m_e.Texto(nomeDerivado("CmbPROG1_A")), 2);
}

// Merges a template into whatever the fields hold, in a fixed order. Type goes before hit die and
// abilities because CmbTIPOChange writes those too, and the template must have the last word.
// Clearing the template forgets its record but leaves the merged fields.
void TDerivados::CmbMODELOChange()
{
    const QString modelo = m_e.Texto(nomeDerivado("CmbMODELO"));
    if (modelo.isEmpty()) {
        m_e.registroModelo.clear();
        return;
    }
    static const QStringList colunas = QStringLiteral(
        "AJUSTENIVEL,AMBIENTE,CA_BON,CA_DEFLEXAO,CA_MATURAL,CA_OUT,CAR_MOD,CARISMA,CLIMA,CON_MOD,CONSTITUICAO,DES_MOD,"
        "DESL_NADO,DESL_TERRA,DESL_VOO,DESTREZA,DV,FOR_MOD,FORCA,INT_MOD,INTELIGENCIA,ND,QTD_DV,RD,RD_TIPO,SAB_MOD,"
        "SABEDORIA,SUBTIPO,TAMANHO,TENDENCIA1,TENDENCIA2,TENDENCIAF,TIPO,TIPO_VOO").split(QLatin1Char(','));
    const auto &regra = m_e.Leitura().regra;
    m_e.registroModelo =
        regra ? regra(QStringLiteral("modelo"), colunas, {{QStringLiteral("MODELO"), modelo}}) : TRegistroCriatura();
    // A copy: the handlers run below may read the record again, but never change it.
    const TRegistroCriatura r = m_e.registroModelo;
    // An absent or null column reads as empty, which in the steps below means the template has no
    // say in that field.
    auto v = [&](const char *c) { return r.value(QString::fromLatin1(c)).trimmed(); };

    // 2 to 6: the lists chosen here run their own handlers before the next step.
    if (const QString tipo = v("TIPO"); !tipo.isEmpty()) {
        // "<Variável>" keeps the creature's type, except that "Animal" and "Inseto" become "Besta
        // Mágica".
        if (tipo != QStringLiteral("<Variável>"))
            m_e.Define(nomeDerivado("CmbTIPO"), tipo);
        else if (const QString atual = m_e.Texto(nomeDerivado("CmbTIPO"));
                 atual == QLatin1String("Animal") || atual == QLatin1String("Inseto"))
            m_e.Define(nomeDerivado("CmbTIPO"), QStringLiteral("Besta Mágica"));
    }
    if (const QString sub = v("SUBTIPO"); !sub.isEmpty()) {
        QString lista = Uteis::ListInsertSorted(sub, m_e.Texto(nomeDerivado("EdtSUBTIPO")));
        // A list already spaced, "Fogo, Mal", becomes "Fogo,  Mal" at the replacement, so double
        // spaces are collapsed until none is left.
        lista.replace(QLatin1Char(','), QStringLiteral(", "));
        while (lista.contains(QStringLiteral("  ")))
            lista.replace(QStringLiteral("  "), QStringLiteral(" "));
        m_e.Define(nomeDerivado("EdtSUBTIPO"), lista);
    }
    if (!v("TAMANHO").isEmpty())
        m_e.Define(nomeDerivado("CmbTAMANHO"), v("TAMANHO"));
    if (!v("QTD_DV").isEmpty())
        m_e.Define(nomeDerivado("EdQTD_DV"), QString::number(inteiroDerivado(v("QTD_DV"))));
    if (!v("DV").isEmpty())
        m_e.Define(nomeDerivado("CmbDV"), v("DV"));

    // 7 to 10: speeds, written as the lists write them; a speed the list lacks is no entry.
    auto escolheMetros = [&](const char *lista, double metros) {
        if (metros > 0)
            m_e.Define(nomeDerivado(lista), MetrosLista(metros));
    };
    {
        double terra = decimalDerivado(m_e.Texto(nomeDerivado("CmbDESL_TERRA")));
        const QString t = v("DESL_TERRA");
        // "MOV*1.5" scales the current speed, so 6 becomes 9; a plain number replaces the speed
        // only when it is larger.
        if (t.compare(QLatin1String("MOV*1.5"), Qt::CaseInsensitive) == 0)
            terra *= 1.5;
        else if (!t.isEmpty())
            terra = std::max(terra, decimalDerivado(t));
        escolheMetros("CmbDESL_TERRA", terra);
    }
    for (auto [coluna, lista] : {std::pair{"DESL_VOO", "CmbDESL_VOO"}, {"DESL_NADO", "CmbDESL_NADO"}}) {
        double atual = decimalDerivado(m_e.Texto(nomeDerivado(lista)));
        if (!v(coluna).isEmpty())
            atual = std::max(atual, decimalDerivado(v(coluna)));
        escolheMetros(lista, atual);
        if (QLatin1String(coluna) == QLatin1String("DESL_VOO") && !v("TIPO_VOO").isEmpty())
            m_e.Define(nomeDerivado("CmbTIPO_VOO"), v("TIPO_VOO"));
    }

    // 11, 12 and 16: the larger of the field and the template.
    auto maior = [&](const char *coluna, const char *campo) {
        // A blank field counts as 0, so a template value of 3 fills it, while a field of 5 stays
        // 5.
        if (!v(coluna).isEmpty())
            m_e.Define(nomeDerivado(campo), QString::number(std::max(inteiroDerivado(m_e.Texto(nomeDerivado(campo))),
                                                           inteiroDerivado(v(coluna)))));
    };
    maior("CA_MATURAL", "EdtCA_MATURAL");
    maior("AJUSTENIVEL", "EdtAJUSTENIVEL");
    for (auto [coluna, lista] : {std::pair{"AMBIENTE", "CmbAMBIENTE"}, {"CLIMA", "CmbCLIMA"}})
        if (!v(coluna).isEmpty() && v(coluna) != QLatin1String("Qualquer"))
            m_e.Define(nomeDerivado(lista), v(coluna));

    // 14: "N" makes the ability null, with or without a score (the skeleton keeps none);
    // "S" adds the template's score, "A" puts it in place (the skeleton's Wisdom 10).
    for (const TAtributoEditor &a : kAtributosEditor) {
        const QString campo = nomeDerivado(a.campo), modo = v(a.modo).toUpper();
        if (modo == QLatin1String("N")) {
            m_e.Define(campo, QStringLiteral("Nula"));
            continue;
        }
        if (v(a.coluna).isEmpty())
            continue;
        // "Nula" reads as 0 here. With a field of 14 and a template value of 4, "S" writes 18 and
        // "A" writes 4; other modes change nothing.
        const qint64 atual = inteiroDerivado(m_e.Texto(campo)), modelo = inteiroDerivado(v(a.coluna));
        if (modo == QLatin1String("S"))
            m_e.Define(campo, QString::number(atual + modelo));
        else if (modo == QLatin1String("A"))
            m_e.Define(campo, QString::number(modelo));
    }
    for (const char *t : {"TENDENCIAF", "TENDENCIA1", "TENDENCIA2"})
        if (!v(t).isEmpty())
            m_e.Define(QStringLiteral("Cmb") + QLatin1String(t), v(t));
    maior("CA_DEFLEXAO", "EdtCA_DEFLEXAO");
    maior("RD", "EdtRD");
    if (!v("RD_TIPO").isEmpty())
        m_e.Define(nomeDerivado("EdtRD_TIPO"), v("RD_TIPO"));
    // CA_OUT and CA_BON leave "Outros" as the user has it.
    CalculaND();
}

void TDerivados::EdtRDChange() { CalculaND(); }

// Adds up points for hit dice, size, abilities, defences and specials, and the template. Ten dice
// at an ND_DV of 4 give 2.5, rounded up to 3. A missing or zero ND_DV skips that part, which also
// avoids dividing by zero.
std::optional<int> TDerivados::ND() const
{
    if (!m_e.listas.value(nomeDerivado("CmbTIPO")).Escolhida())
        return std::nullopt;
    qint64 nd = 0;
    const QString dv = m_e.Texto(nomeDerivado("EdQTD_DV"));
    const qint64 porPasso = inteiroDerivado(m_e.registroTipo.value(QStringLiteral("ND_DV")));
    if (temDigitoDerivado(dv) && porPasso > 0)
        nd += qint64(std::ceil(std::max(0.0, decimalDerivado(dv)) / double(porPasso)));
    // The index counts along Tamanhos(): "Grande" (5) adds nothing, "Enorme" (6) adds 1 and
    // "Colossal+" (9) adds 4. An unchosen size is -1 and adds nothing.
    const int tamanho = m_e.listas.value(nomeDerivado("CmbTAMANHO")).indice;
    if (tamanho > 5)
        nd += tamanho - 5;
    // The scores the user sees in the editor: a null or empty one counts 10.
    qint64 soma = 0;
    for (const TAtributoEditor &a : kAtributosEditor) {
        const QString t = m_e.Texto(nomeDerivado(a.campo)).trimmed();
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        soma += ok ? n : 10;
    }
    if (soma > 80)
        ++nd;
    const TGradeEditor &esp = m_e.GridESP;
    // Row 0 holds the titles, so more than one row means at least one special.
    if (esp.Linhas() > 1 || inteiroDerivado(m_e.Texto(nomeDerivado("EdtRD"))) > 0 ||
        inteiroDerivado(m_e.Texto(nomeDerivado("EdtRM"))) > 0)
        ++nd;
    // Column 1 marks attacks with "A". One point is added however many there are, on top of the
    // point for having specials.
    for (int l = 1; l < esp.Linhas(); ++l)
        if (esp.Celula(l, 1) == QLatin1String("A")) {
            ++nd;
            break;
        }
    if (m_e.listas.value(nomeDerivado("CmbMODELO")).Escolhida()) {
        const QString ndModelo = m_e.registroModelo.value(QStringLiteral("ND"));
        if (temDigitoDerivado(ndModelo))
            nd += inteiroDerivado(ndModelo);
    }
    // The clamp keeps the cast from qint64 to int in range.
    return int(std::clamp<qint64>(nd, -1000000, 1000000));
}

void TDerivados::CalculaND()
{
    if (const auto nd = ND())
        m_e.Define(nomeDerivado("EdtND"), QString::number(*nd));
}

}
