/*
 * Keeps the current campaign's settings in one shared TCampanha, fills it from the server and
 * renders it as the rules summary players read. LerConf takes the row of the session's campaign,
 * splits ANOTACOES, loads CONFIGS into the Conf store and copies its keys into the fields. It then
 * builds the ban list and after that the summary, which embeds it. LimpaCamp and LimpaPer empty
 * the campaign and character state and run the resets other code has registered.
 */
#include "Campanha.h"

#include "Anotacoes.h"
#include "ConfigCampanha.h"
#include "DocumentStore.h"
#include "Listas.h"
#include "Numeros.h"
#include "Sessao.h"
#include "Tags.h"
#include "Texto.h"
#include "Stores.h"
#include "Trace.h"

#include <QList>
#include <stdexcept>

TCampanha &Campanha()
{
    static TCampanha c;
    return c;
}

namespace Uteis {

namespace {

const QChar CR = QLatin1Char('\r');

QList<std::function<void()>> &resetsCamp()
{
    // Built on first use, so a registration made during static initialisation already finds the
    // list.
    static QList<std::function<void()>> l;
    return l;
}

QList<std::function<void()>> &resetsPer()
{
    static QList<std::function<void()>> l;
    return l;
}

QString paired(int key, const QString &keys, const QString &names)
{
    // The two texts are parallel comma lists: the names must follow the order of the keys, and a
    // comma inside a name would shift the ones after it.
    return PairedListValue(QString::number(key), keys, names);
}

QString linha(bool on, const QString &texto)
{
    // The line break comes first and belongs to the option, so one that is off leaves no blank
    // line behind.
    return on ? CR + texto : QString();
}

int numero(const QString &s, int fallback)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    // The fallback covers missing, empty and malformed text; a stored "0" stays 0.
    return ok ? v : fallback;
}

// Written with a decimal comma by the campaign form; a point is read too.
double real(QString s)
{
    // "12,5" is read as 12.5. A text with both marks, such as "1.234,5", becomes "1.234.5", does
    // not parse and gives 0.
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? v : 0.0;
}

QDate data(const QString &s)
{
    // The second format takes days and months without a leading zero, such as 5/3/2024. If neither
    // fits, a fixed date is returned, so callers get a valid QDate in every case.
    QDate d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(s, QStringLiteral("d/M/yyyy"));
    return d.isValid() ? d : QDate(1899, 12, 31);
}

bool temDigito(const QString &s)
{
    for (QChar ch : s)
        if (ch.isDigit())
            return true;
    return false;
}

// Only whole numbers of the list reach the query: the list comes from a stored document.
QList<qint64> idsFontes(const QString &fontes)
{
    QList<qint64> ids;
    // Empty parts are skipped, otherwise an empty list would produce an id 0.
    for (const QString &n : ListaInteiros(fontes).split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids.append(n.toLongLong());
    return ids;
}

}

// Resets run in the order they were registered and cannot be removed, so whatever one captures
// must stay alive as long as LimpaCamp() may be called.
void RegistraLimpaCamp(std::function<void()> reset) { resetsCamp().append(std::move(reset)); }
void RegistraLimpaPer(std::function<void()> reset) { resetsPer().append(std::move(reset)); }

void LimpaCamp()
{
    Trace(QStringLiteral("Uteis.LimpaCamp"));
    TCampanha &c = Campanha();
    // Starting from a fresh object resets every field except the six copied below; a new field of
    // TCampanha is cleared by default and needs a line here to survive.
    TCampanha novo;
    novo.vIdMestre = c.vIdMestre;
    novo.vIdMundo = c.vIdMundo;
    novo.vIdCidade = c.vIdCidade;
    novo.vDataCamp = c.vDataCamp;
    novo.vBlocos = c.vBlocos;
    // The old summary stays readable after the clear, until LerConf() builds the next one.
    novo.vResumoRegras = c.vResumoRegras;
    // Assigned in place, so references obtained from Campanha() stay valid.
    c = novo;
    Sessao().vID_CMP.clear();
    Sessao().vVTTAberto = false;
    Store(Doc::Conf).limpa();
    Store(Doc::Ini).limpa();
    Store(Doc::Mst).limpa();
    // The registered resets come last and therefore see the campaign, the session id and the three
    // stores already cleared. A reset must not register another one, as that would change the list
    // during the loop.
    for (const auto &r : resetsCamp())
        r();
}

void LimpaPer()
{
    // Clears only the character side: the campaign record and its stores are not touched.
    Trace(QStringLiteral("Uteis.LimpaPer"));
    Sessao().vID_PER.clear();
    Store(Doc::Ficha).limpa();
    for (const auto &r : resetsPer())
        r();
}

QString OutrosCampanha(const QString &inicio, const QString &ultima)
{
    return QStringLiteral("Início: ") + inicio + QStringLiteral(" - Última: ") + ultima;
}

QString MontaBanidos(const TCampanha &c, const QStringList &livros)
{
    QString b;
    const struct {
        const char *rotulo;
        // References into `c`, so the table copies no list and is usable only while `c` lives. The
        // order of the entries is the order of the lines.
        const QString &nomes;
    } partes[] = {
        {"Raças Banidas: ", c.vNmBanRAC},       {"Classes Banidas: ", c.vNmBanCLA},
        {"Talentos Banidas: ", c.vNmBanTAL},    {"Magias Banidas: ", c.vNmBanMAG},
        {"Armas Banidas: ", c.vNmBanARM},       {"Itens Banidos: ", c.vNmBanITM},
        {"Habilidades Banidas: ", c.vNmBanHAB},
    };
    for (const auto &p : partes)
        if (!p.nomes.trimmed().isEmpty())
            b += QString::fromUtf8(p.rotulo) + p.nomes + CR;
    // The title depends on vFontes having a digit, not on the books found. Each book brings its
    // own leading line break, so the text does not end in one.
    if (temDigito(c.vFontes)) {
        b += CR + QStringLiteral("Fontes Permitidas: ");
        for (const QString &l : livros)
            b += CR + l;
    }
    return b;
}

QString MontaResumo(const TCampanha &c, const ResumoExtras &x)
{
    // The pieces t0 to t32 are prepared first and joined in the return statement, whose order is
    // the layout. Most optional pieces start with their own line break and are empty when off, so
    // they can be joined without tests. Nothing is read from the stores here: all input comes from
    // the two parameters.
    const QString sp = QStringLiteral("     - ");
    const QString t1 = c.vNEP.isEmpty() ? QString() : QStringLiteral(", NEP até ") + c.vNEP;
    // The points are shown only when the stored text equals this one exactly, so rewording the
    // option where it is saved would drop them. With 32 points the line ends in " 32 Pontos".
    const QString t2 = c.vAtrPDJ == QStringLiteral("Compra de Pontos Padrão (LdM)")
                           ? QStringLiteral(" ") + QString::number(c.vAtrPDJVlr) + QStringLiteral(" Pontos")
                           : QString();
    // The -1 that LerConf uses for a missing value is in neither list position, so it selects none
    // of these names.
    const QString t3 = paired(c.vDadosdeVida, QStringLiteral("0,1,2,3,4,5"),
                              QStringLiteral("Padrão,Rolagem Dupla,Média,Acima da Média,Média Alta,Máximo"));
    // With 3 and 2 this gives the line "3 Características e 2 Defeitos."; the switch is compared
    // as text, and only "True" turns it on.
    const QString t4 = x.carDefOut == QLatin1String("True")
                           ? CR + QString::number(c.vCaracteristicas) + QStringLiteral(" Características e ")
                                 + QString::number(c.vDefeitos) + QStringLiteral(" Defeitos.")
                           : QString();
    QString t5;
    // An unknown or missing choice (-1) leaves t5 empty; the heading "Recursos Iniciais" is still
    // printed, with nothing after it.
    switch (c.vTpRecurso) {
    case 0: t5 = QStringLiteral("Fixo e Igual pra todos ") + FormatFloat2(static_cast<float>(c.vValRecurso)); break;
    case 1: t5 = QStringLiteral("Conjuntos Iniciais"); break;
    case 2: t5 = QStringLiteral("Sorteado conforme Tabela 7-1"); break;
    case 3: t5 = QStringLiteral("Média da Tabela 7-1"); break;
    default: break;
    }
    const QString t6 = linha(c.vItensQuebram,
                             QStringLiteral("* Variação de dano em armas, armaduras e escudos quando ataques falham"));
    const QString t7 = linha(c.vFracoesBBA != 0, QStringLiteral("* BBA e Resistências: ")
                                                     + paired(c.vFracoesBBA, QStringLiteral("1,2"),
                                                              QStringLiteral("Forma Justa,Forma Bondosa")));
    const QString t8 = linha(c.vCA != 0, QStringLiteral("* Classe de Armadura: ")
                                             + paired(c.vCA, QStringLiteral("1,2,3"),
                                                      QStringLiteral("Somar 1/2 da BBA na CA,Jogada Defensiva,"
                                                                     "1/2 Base + Jogada Defensiva")));
    const QString t9 = linha(c.vDefTer, QStringLiteral("* Jogada Defensiva pode defender aliados adjacentes"));
    const QString t10 = linha(c.vCD != 0, QStringLiteral("* CD´s da magias Aleatórios"));
    const QString t11 = linha(c.vIniRodada, QStringLiteral("* Iniciativa a Cada Rodada"));
    // The indent is part of each name, so the chosen one comes out ready. There is no leading line
    // break, because the return statement puts one before it.
    const QString t12 = paired(c.vOpcoesIniciativa, QStringLiteral("0,1,2,3"),
                               sp + QStringLiteral("Mestre Rola todas as iniciativas,") + sp
                                   + QStringLiteral("Mestre Rola iniciativa dos Aliados,") + sp
                                   + QStringLiteral("Aliados agem junto com PDJ,") + sp
                                   + QStringLiteral("Jogador Rola a iniciativa do Aliado"));
    const QString t13 = linha(c.vBlocos, sp + QStringLiteral("Iniciativas em 2 Blocos, pela média (PDMs x PDJs)"));
    // This option is stored as a word, not a number, hence the direct lookup without paired().
    const QString t14 =
        PairedListValue(c.vSecessoFalahas, QStringLiteral("Automático,SomaDiminui,Misto,Normal"),
               sp + QStringLiteral("20 Sempre Acerta e 1 Sempre erra (Acertos e Testes),") + sp
                   + QStringLiteral("20 Vale 30 e 1 vale -10 (Acertos e Testes),") + sp
                   + QStringLiteral("Acerto: 20 Sempre Acerta e 1 sempre erra | Testes: 20 Vale 30 e 1 vale -10,")
                   + sp + QStringLiteral("Considerar 1 e 20 números normais"));
    const QString t15 = linha(c.vMargemReduzida, sp + QStringLiteral("Margem de Decisivo: Reduzida"));
    const QString t16 = linha(c.vMultiplicadorReduzido, sp + QStringLiteral("Multiplicador de Dano: Reduzido"));
    const QString t17 = linha(c.vMorteAutomatica, sp + QStringLiteral("Morte Instantânea com 20 + 20 + Acerto"));
    const QString t18 = linha(c.vTrapalhada, sp + QStringLiteral("1 Natural pode resultar em uma trapalhada"));
    const QString t19 =
        linha(c.vAturdido, sp + QStringLiteral("Aturdido ao tomar dano maior que a metade do PV atual"));
    const QString t20 = linha(c.vDanoMacico, sp + QStringLiteral("Morte por dano maciço"));
    // Has no line break of its own, as it continues the line of t20.
    const QString t21 = c.vMacicoTamanho ? QStringLiteral(" com CD Variando conforme o Tamanho") : QString();
    const QString t22 = linha(c.vDanoEspecifico, sp + QStringLiteral("Dano em áreas específicas deixando sequelas"));
    const QString t23 = linha(c.vDanoCobertura, sp + QStringLiteral("Variação Atingindo a Cobertura no Lugar do Alvo"));
    const QString t24 = linha(
        c.vRaspao, sp + QStringLiteral("Variação Acerto de Raspão, se Acerto = CA causa apenas metade do dano"));
    const QString t25 = linha(x.danoConsequencia == QLatin1String("True"), QStringLiteral("* Dano ou Consequência"));
    // The last option separates its cases with semicolons, since a comma would split it into
    // several names.
    const QString t26 = paired(
        c.vMorrendo, QStringLiteral("0,1,2,3,4"),
        sp + QStringLiteral("Até -9 (Normal),-9 Mais um Por DV,") + sp
            + QStringLiteral("Até -9 Mais um por Modificador de Constituição,") + sp
            + QStringLiteral("Constituição PVs Negativos,") + sp
            + QStringLiteral("O que for melhor para o personagem: -9 Mais um Por DV; -9 Mais um por Modificador de "
                             "Constituição ou Constituição PVs Negativos"));
    const QString t27 =
        linha(c.vPerdaDVMin, sp + QStringLiteral("Ao cair entre -1 e -9 a Perda de 1 PV será por minuto e não por rodada"));
    const QString t28 =
        linha(c.vNiveisNegativos != 0, QStringLiteral("* Níveis Negativos calculados de forma justa pelo App "));
    // Values other than 0, 1 and 2 leave the text after "Mapa da Campanha" empty.
    QString t29;
    switch (c.vMapa) {
    case 0: t29 = QStringLiteral("Acessível e Igual pra Todos"); break;
    case 1: t29 = QStringLiteral("Acessível, Com informações Restritas"); break;
    case 2: t29 = QStringLiteral("Apenas para o Mestre"); break;
    default: break;
    }
    // Any value but "Nomes", a missing key included, reads as no identification; t31 below works
    // the same way with "Verifica".
    const QString t30 = x.listar == QLatin1String("Nomes") ? QStringLiteral("Listando nomes das criaturas")
                                                          : QStringLiteral("Sem identificação prévia (PDM_00)");
    const QString t31 =
        x.testeRM == QLatin1String("Verifica")
            ? QStringLiteral("Rolar Teste de Conjurador somente quando um ou mais alvos tiver RM")
            : QStringLiteral("Rolar Teste de Conjurador para superar a RM sempre que a magia permitir");
    // The ban list is added in this same branch, so it appears only together with house rules.
    // Wrapping the second CR in QString makes the sum a string concatenation, which two QChar
    // alone would not give.
    const QString t32 = c.vRegras.trimmed().isEmpty()
                            ? QString()
                            : CR + QString(CR) + QStringLiteral("Outras Regras") + CR + c.vRegras + CR + CR
                                  + c.vBanidos;

    const QString jogadores = ConfigCampanha::MaximoJogadores(x.numConvidados);
    // Unlike the other optional pieces it ends in a line break, because it stands before the
    // system name on a line of its own.
    const QString t0 =
        jogadores.isEmpty() ? QString() : QStringLiteral("Campanha para Até ") + jogadores + QStringLiteral(" Jogadores") + CR;

    // Headings are written even when all the options under them are off. Pieces joined directly,
    // such as t14 to t18, rely on their own leading breaks; a new piece without one would run on
    // into the previous line.
    return c.vDescricao + CR + t0 + c.vSistema + QStringLiteral(" - ") + c.vCenario + CR + QStringLiteral("Início: ")
           + c.vInicio + CR
           + QStringLiteral("* Nível Inicial: ") + QString::number(c.vNivelInicial) + t1 + CR
           + QStringLiteral("* Atributos: ") + c.vAtrPDJ + t2 + CR + QStringLiteral("* PV por Nível: ") + t3 + t4
           + CR + QStringLiteral("* Recursos Iniciais: ") + t5 + t6 + t7 + t8 + t9 + t10 + CR
           + QStringLiteral("* Iniciativa: ") + t11 + CR + t12 + t13 + CR
           + QStringLiteral("* Sucessos Decisivos e Falhas Críticas: ") + CR + t14 + t15 + t16 + t17 + t18 + CR
           + QStringLiteral("* Efeitos de Dano: ") + t19 + t20 + t21 + t22 + t23 + t24 + t25 + CR
           + QStringLiteral("* Variações para Morrendo: ") + CR + t26 + t27 + t28 + CR
           + QStringLiteral("* Conhecimento do Jogador e Metajogo: ") + CR
           + QStringLiteral("     - Mapa da Campanha: ") + t29 + CR
           + QStringLiteral("     - Listagem dos Alvos na Rolagem de Dados: ") + t30 + CR
           + QStringLiteral("     - Teste de RM para Magias: ") + t31 + t32;
}

void LerConf()
{
    Trace(QStringLiteral("Uteis.LerConf"));
    // Without a valid campaign id nothing is read or cleared, so the fields keep their previous
    // values.
    const auto id = IdValido(Sessao().vID_CMP);
    if (!id)
        return;
    TCampanha &c = Campanha();
    IniStore &conf = Store(Doc::Conf);
    // No exception leaves this method: failures are logged below. One raised midway leaves the
    // fields set so far with the new values, and the summary as it was.
    try {
        IDocumentStore *ds = DocumentStore();
        std::optional<QHash<QString, QString>> row;
        try {
            // A missing store is raised as an exception so that it takes the same path as a failed
            // read: the Conf store is marked as failed and the error is logged.
            if (!ds)
                throw std::runtime_error("sem acesso aos dados do servidor");
            row = ds->lerLinha(QStringLiteral("campanha"),
                               {QStringLiteral("ID_USU"), QStringLiteral("ID_MUN"), QStringLiteral("ID_CIT"),
                                QStringLiteral("CONFIGS"), QStringLiteral("ANOTACOES")},
                               *id);
        } catch (...) {
            // Keeping the previous campaign's document would let the next save write it here.
            conf.falhou();
            // Passed on to the outer handlers, which skips all the assignments below; the campaign
            // fields keep what they had.
            throw;
        }
        // When the read succeeds but finds no row, every column is empty: the campaign then gets
        // blank texts and the fallback numbers, and no error is logged.
        auto col = [&](const char *name) { return row ? row->value(QString::fromLatin1(name)) : QString(); };
        c.vIdMestre = col("ID_USU");
        c.vIdMundo = col("ID_MUN");
        c.vIdCidade = col("ID_CIT");
        const QString anotacoes = col("ANOTACOES");
        const TAnotacoes blocos = LerAnotacoes(anotacoes);
        c.vRegras = blocos.regras;
        c.vNotas = blocos.notas;
        // Has to come before the first use of L, which reads from this store and not from the row.
        conf.carrega(QStringLiteral("campanha"), QStringLiteral("CONFIGS"), *id, col("CONFIGS"));

        auto L = [&](const QString &key) { return MemIniOp(conf, QStringLiteral("L"), QStringLiteral("Config"), key); };
        // The comparison is exact, letter case included, so "true" or a missing key means off.
        auto flag = [&](const QString &key, const char *word) { return L(key) == QString::fromUtf8(word); };
        c.vNomeCampanha = L(QStringLiteral("Nome"));
        c.vDescricao = L(QStringLiteral("Descricao"));
        // A fixed text, not read from the document.
        c.vSistema = QStringLiteral("DeD 3.5");
        c.vCenario = L(QStringLiteral("Cenário"));
        c.vInicio = L(QStringLiteral("Inicio"));
        c.vUltima = L(QStringLiteral("Ultima"));
        c.vDataCamp = data(L(QStringLiteral("DataCamp")));
        c.vFontes = L(QStringLiteral("Fontes"));
        c.vBanARM = L(QStringLiteral("vBanARM"));
        c.vBanCLA = L(QStringLiteral("vBanCLA"));
        c.vBanHAB = L(QStringLiteral("vBanHAB"));
        c.vBanITM = L(QStringLiteral("vBanITM"));
        c.vBanMAG = L(QStringLiteral("vBanMAG"));
        c.vBanRAC = L(QStringLiteral("vBanRAC"));
        c.vBanTAL = L(QStringLiteral("vBanTAL"));
        c.vNmBanARM = L(QStringLiteral("vNmBanARM"));
        c.vNmBanCLA = L(QStringLiteral("vNmBanCLA"));
        c.vNmBanHAB = L(QStringLiteral("vNmBanHAB"));
        c.vNmBanITM = L(QStringLiteral("vNmBanITM"));
        c.vNmBanMAG = L(QStringLiteral("vNmBanMAG"));
        c.vNmBanRAC = L(QStringLiteral("vNmBanRAC"));
        c.vNmBanTAL = L(QStringLiteral("vNmBanTAL"));
        c.vCaracteristicas = numero(L(QStringLiteral("Caracteristicas")), 0);
        c.vDefeitos = numero(L(QStringLiteral("Defeitos")), 0);
        // The fallbacks are not all 0: a missing initial level is 1, the attribute points are 32
        // and the initiative option is 2.
        c.vNivelInicial = numero(L(QStringLiteral("NivelInicial")), 1);
        c.vRacTP = numero(L(QStringLiteral("RacTP")), 0);
        c.vNEP = L(QStringLiteral("NEP"));
        c.vModelos = numero(L(QStringLiteral("Modelos")), 0);
        c.vAtrPDJ = L(QStringLiteral("AtrPDJ"));
        c.vAtrPDJVlr = numero(L(QStringLiteral("AtrPDJVlr")), 32);
        // 0 is a real choice here and for DadosdeVida, so a missing value needs -1 to stay
        // distinct from it in MontaResumo.
        c.vTpRecurso = numero(L(QStringLiteral("TpRecurso")), -1);
        c.vValRecurso = real(L(QStringLiteral("ValRecurso")));
        c.vMundanos = flag(QStringLiteral("Mundanos"), "True");
        c.vCustom = L(QStringLiteral("Custom"));
        c.vDelItens = flag(QStringLiteral("DelItens"), "True");
        c.vCompra = L(QStringLiteral("Compra"));
        c.vItensQuebram = flag(QStringLiteral("ItensQuebram"), "True");
        c.vEconomiaX10 = flag(QStringLiteral("EconomiaX10"), "True");
        c.vMontariaBenDeTroca = flag(QStringLiteral("MontariaBenDeTroca"), "True");
        c.vPercentualVenda = L(QStringLiteral("PercentualVenda"));
        c.vDadosdeVida = numero(L(QStringLiteral("DadosdeVida")), -1);
        c.vNiveisNegativos = numero(L(QStringLiteral("NiveisNegativos")), 0);
        c.vSecessoFalahas = L(QStringLiteral("SecessoFalahas"));
        c.vPDA_PFE = L(QStringLiteral("PDA_PFE"));
        // These two are stored as the word "Reduz", and the initiative below as "Rodada"; testing
        // them for "True" would leave them off for good.
        c.vMargemReduzida = flag(QStringLiteral("Margem"), "Reduz");
        c.vMultiplicadorReduzido = flag(QStringLiteral("Multiplicador"), "Reduz");
        c.vMorteAutomatica = flag(QStringLiteral("MorteAutomatica"), "True");
        c.vTrapalhada = flag(QStringLiteral("Trapalhada"), "True");
        c.vCA = numero(L(QStringLiteral("CA")), 0);
        c.vCD = numero(L(QStringLiteral("CD")), 0);
        c.vTesteRM = L(QStringLiteral("TesteRM"));
        c.vIniRodada = flag(QStringLiteral("Iniciativa"), "Rodada");
        // Keys must match the stored names to the letter, accents and underscores included. The
        // fallback 2 selects "Aliados agem junto com PDJ" in the summary.
        c.vOpcoesIniciativa = numero(L(QStringLiteral("Opções_de_Iniciativa")), 2);
        c.vBlocos = flag(QStringLiteral("Blocos"), "True");
        c.vVantagem = flag(QStringLiteral("Vantagem"), "True");
        c.vAturdido = flag(QStringLiteral("Aturdido"), "True");
        c.vDanoMacico = flag(QStringLiteral("DanoMaciço"), "True");
        c.vMacicoTamanho = flag(QStringLiteral("MaciçoTamanho"), "True");
        c.vDanoEspecifico = flag(QStringLiteral("DanoEspecífico"), "True");
        c.vDanoCobertura = flag(QStringLiteral("DanoCobertura"), "True");
        c.vRaspao = flag(QStringLiteral("Raspao"), "True");
        c.vDefTer = flag(QStringLiteral("DefTer"), "True");
        c.vMorrendo = numero(L(QStringLiteral("Morrendo")), 0);
        c.vPerdaDVMin = flag(QStringLiteral("PerdaDVMin"), "True");
        c.vFracoesBBA = numero(L(QStringLiteral("Frações_BBA_Resist")), 0);
        c.vMapa = numero(L(QStringLiteral("Mapa")), 0);

        // Values the summary needs beyond the campaign fields. They are filled by position, so
        // their order must follow the declaration of ResumoExtras; a swap of two texts would go
        // unnoticed by the compiler.
        const ResumoExtras extras{L(QStringLiteral("NumCovidados")), L(QStringLiteral("CarDefOut")),
                                  L(QStringLiteral("DanoConsequencia")), L(QStringLiteral("Listar")),
                                  L(QStringLiteral("TesteRM"))};

        QStringList livros;
        // Without a digit in the sources there are no ids to ask for and the query is skipped. The
        // store is not null at this point, as that case has thrown above.
        if (temDigito(c.vFontes))
            livros = ds->livros(idsFontes(c.vFontes));
        // Must be set before MontaResumo, which copies vBanidos out of `c`; in the other order the
        // summary would show the previous campaign's bans.
        c.vBanidos = MontaBanidos(c, livros);
        c.vResumoRegras = MontaResumo(c, extras);
    } catch (const std::exception &e) {
        AppendError(ProcAtual() + QStringLiteral(" - LerConf: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        // Catches what does not derive from std::exception and so has no message to log.
        AppendError(ProcAtual() + QStringLiteral(" - LerConf: ") + QStringLiteral("falha desconhecida"));
    }
}

}
