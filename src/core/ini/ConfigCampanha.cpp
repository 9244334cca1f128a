/*
 * Builds the config document that a new campaign stores, as a sequence of operations on an
 * IniStore. EscreveNovaCampanha drives it: it walks ChavesConfig for the order, asks ValorNovo for
 * each value, then closes [Config], [XPTotal] and [XPs] with the "--" line. The key list and the
 * value table are joined only by the exact spelling of the key. Nothing here reads the store back,
 * and the only state kept is two constant tables built on first use, so the caller supplies the
 * dates and the Blocos flag.
 */
#include "ConfigCampanha.h"

#include "IniStore.h"
#include "Stores.h"

#include <QHash>

namespace ConfigCampanha {

QString Separador() { return QStringLiteral("--"); }
QString Tracos() { return QString(98, QLatin1Char('-')); }

// List order is write order, so a new key belongs where the form writes it. Odd spellings such as
// DistibXP and the accented letters are part of the stored key: changing DistibXP here alone would
// miss its entry in ValorNovo and save an empty value.
const QStringList &ChavesConfig()
{
    static const QStringList k = {
        QStringLiteral("Nome"), QStringLiteral("Descricao"), QStringLiteral("Sistema"), QStringLiteral("Cenário"),
        QStringLiteral("Inicio"), QStringLiteral("DataCamp"), QStringLiteral("Fontes"),
        QStringLiteral("vBanARM"), QStringLiteral("vNmBanARM"), QStringLiteral("vBanCLA"), QStringLiteral("vNmBanCLA"),
        QStringLiteral("vBanHAB"), QStringLiteral("vNmBanHAB"), QStringLiteral("vBanITM"), QStringLiteral("vNmBanITM"),
        QStringLiteral("vBanMAG"), QStringLiteral("vNmBanMAG"), QStringLiteral("vBanRAC"), QStringLiteral("vNmBanRAC"),
        QStringLiteral("vBanTAL"), QStringLiteral("vNmBanTAL"),
        QStringLiteral("Caracteristicas"), QStringLiteral("Defeitos"), QStringLiteral("CarDefOut"),
        QStringLiteral("Mundanos"), QStringLiteral("Compra"), QStringLiteral("Custom"), QStringLiteral("DelItens"),
        QStringLiteral("ItensQuebram"), QStringLiteral("EconomiaX10"), QStringLiteral("MontariaBenDeTroca"),
        QStringLiteral("NivelInicial"), QStringLiteral("DistibXP"), QStringLiteral("SeccoesDe"),
        QStringLiteral("SeccoesA"), QStringLiteral("RacTP"), QStringLiteral("NEP"), QStringLiteral("AllIdm"),
        QStringLiteral("Modelos"), QStringLiteral("AtrPDJ"), QStringLiteral("AtrPDJVlr"), QStringLiteral("TpRecurso"),
        QStringLiteral("ValRecurso"), QStringLiteral("PercentualVenda"), QStringLiteral("DadosdeVida"),
        QStringLiteral("NiveisNegativos"), QStringLiteral("SecessoFalahas"), QStringLiteral("PDA_PFE"),
        QStringLiteral("Margem"), QStringLiteral("Multiplicador"), QStringLiteral("MorteAutomatica"),
        QStringLiteral("Trapalhada"), QStringLiteral("Vantagem"), QStringLiteral("CA"), QStringLiteral("CD"),
        QStringLiteral("Iniciativa"), QStringLiteral("Opções_de_Iniciativa"), QStringLiteral("Blocos"),
        QStringLiteral("Aturdido"), QStringLiteral("DanoMaciço"), QStringLiteral("MaciçoTamanho"),
        QStringLiteral("DanoEspecífico"), QStringLiteral("DanoCobertura"), QStringLiteral("Raspao"),
        QStringLiteral("DanoConsequencia"), QStringLiteral("DefTer"), QStringLiteral("Morrendo"),
        QStringLiteral("PerdaDVMin"), QStringLiteral("Frações_BBA_Resist"), QStringLiteral("NumCovidados"),
        QStringLiteral("URLConvite"), QStringLiteral("Mapa"), QStringLiteral("Listar"), QStringLiteral("TesteRM"),
    };
    return k;
}

// 15/03/2024 gives 15/03/1324. When the day does not exist in the target year, addYears falls back
// to the last valid one: 29/02/2000 gives 28/02/1300, since 1300 is not a leap year.
QDate DataCampPadrao(const QDate &hoje)
{
    return hoje.addYears(-700);
}

// Three keys are computed from the arguments, the others come from the table, and a key found in
// neither yields an empty string without any error. So RacTP gives "4" and Nome gives empty. A new
// key that needs a default must be added both here and in ChavesConfig.
QString ValorNovo(const QString &chave, const QDate &hoje, const QDate &dataCamp, bool blocos)
{
    // Values are the text that gets stored, with flags spelled "True" and "False". Several repeat
    // the initial values of TCampanha, such as RacTP 4 and AtrPDJVlr 32; changing only one side
    // makes a new campaign differ from the reset settings.
    static const QHash<QString, QString> fixos = {
        {QStringLiteral("Sistema"), QStringLiteral("DeD 3.5")},
        {QStringLiteral("Cenário"), QStringLiteral("Comum")},
        {QStringLiteral("Caracteristicas"), QStringLiteral("0")},
        {QStringLiteral("Defeitos"), QStringLiteral("0")},
        {QStringLiteral("CarDefOut"), QStringLiteral("False")},
        {QStringLiteral("Mundanos"), QStringLiteral("True")},
        {QStringLiteral("Compra"), QStringLiteral("Normal")},
        {QStringLiteral("Custom"), QStringLiteral("Todos")},
        {QStringLiteral("DelItens"), QStringLiteral("True")},
        {QStringLiteral("ItensQuebram"), QStringLiteral("False")},
        {QStringLiteral("EconomiaX10"), QStringLiteral("False")},
        {QStringLiteral("MontariaBenDeTroca"), QStringLiteral("False")},
        {QStringLiteral("NivelInicial"), QStringLiteral("1")},
        {QStringLiteral("DistibXP"), QStringLiteral("5")},
        {QStringLiteral("SeccoesDe"), QStringLiteral("2")},
        {QStringLiteral("SeccoesA"), QStringLiteral("4")},
        {QStringLiteral("RacTP"), QStringLiteral("4")},
        {QStringLiteral("NEP"), QStringLiteral("20")},
        {QStringLiteral("AllIdm"), QStringLiteral("False")},
        {QStringLiteral("Modelos"), QStringLiteral("2")},
        {QStringLiteral("AtrPDJ"), QStringLiteral("Padrão (LdJ)")},
        {QStringLiteral("AtrPDJVlr"), QStringLiteral("32")},
        {QStringLiteral("TpRecurso"), QStringLiteral("1")},
        {QStringLiteral("ValRecurso"), QStringLiteral("0")},
        {QStringLiteral("PercentualVenda"), QStringLiteral("50")},
        {QStringLiteral("DadosdeVida"), QStringLiteral("0")},
        {QStringLiteral("NiveisNegativos"), QStringLiteral("0")},
        {QStringLiteral("SecessoFalahas"), QStringLiteral("Misto")},
        {QStringLiteral("PDA_PFE"), QStringLiteral("Bom")},
        {QStringLiteral("Margem"), QStringLiteral("Normal")},
        {QStringLiteral("Multiplicador"), QStringLiteral("Normal")},
        {QStringLiteral("MorteAutomatica"), QStringLiteral("False")},
        {QStringLiteral("Trapalhada"), QStringLiteral("False")},
        {QStringLiteral("Vantagem"), QStringLiteral("False")},
        {QStringLiteral("CA"), QStringLiteral("0")},
        {QStringLiteral("CD"), QStringLiteral("0")},
        {QStringLiteral("Iniciativa"), QStringLiteral("Normal")},
        {QStringLiteral("Opções_de_Iniciativa"), QStringLiteral("2")},
        {QStringLiteral("Aturdido"), QStringLiteral("False")},
        {QStringLiteral("DanoMaciço"), QStringLiteral("False")},
        {QStringLiteral("MaciçoTamanho"), QStringLiteral("False")},
        {QStringLiteral("DanoEspecífico"), QStringLiteral("False")},
        {QStringLiteral("DanoCobertura"), QStringLiteral("False")},
        {QStringLiteral("Raspao"), QStringLiteral("False")},
        {QStringLiteral("DanoConsequencia"), QStringLiteral("False")},
        {QStringLiteral("DefTer"), QStringLiteral("False")},
        {QStringLiteral("Morrendo"), QStringLiteral("0")},
        {QStringLiteral("PerdaDVMin"), QStringLiteral("False")},
        {QStringLiteral("Frações_BBA_Resist"), QStringLiteral("0")},
        {QStringLiteral("Mapa"), QStringLiteral("0")},
        {QStringLiteral("Listar"), QStringLiteral("PDM")},
        {QStringLiteral("TesteRM"), QStringLiteral("Sempre")},
    };
    // The dates are computed outside the table because it is filled only once: a date placed there
    // would stay that of the first call for every later campaign.
    if (chave == QLatin1String("Inicio"))
        return hoje.toString(QStringLiteral("dd/MM/yyyy"));
    if (chave == QLatin1String("DataCamp"))
        return dataCamp.toString(QStringLiteral("dd/MM/yyyy"));
    if (chave == QLatin1String("Blocos"))
        return blocos ? QStringLiteral("True") : QStringLiteral("False");
    return fixos.value(chave); // names, descriptions, sources, bans, invitations: empty
}

void FechaSecao(IniStore &store, const QString &secao)
{
    // The delete must come first, so that "--" is added anew behind the keys the section already
    // holds instead of keeping its old place.
    Uteis::MemIniOp(store, QStringLiteral("D"), secao, Separador());
    Uteis::MemIniOp(store, QStringLiteral("G"), secao, Separador(), Tracos());
}

// Only the "--" entries are deleted. Any other key already in these sections stays, so the store
// has to start empty if it is to hold nothing but the new campaign.
void EscreveNovaCampanha(IniStore &store, const QDate &hoje, const QDate &dataCamp, bool blocos)
{
    const QString config = QStringLiteral("Config");
    // Removed before the loop, since an old "--" would otherwise stand ahead of the keys added
    // below; it is written back once the last key is in.
    Uteis::MemIniOp(store, QStringLiteral("D"), config, Separador());
    for (const QString &k : ChavesConfig())
        Uteis::MemIniOp(store, QStringLiteral("G"), config, k, ValorNovo(k, hoje, dataCamp, blocos));
    Uteis::MemIniOp(store, QStringLiteral("G"), config, Separador(), Tracos());
    FechaSecao(store, QStringLiteral("XPTotal"));
    FechaSecao(store, QStringLiteral("XPs"));
}

// Surrounding spaces and leading zeros disappear, as the number is parsed and printed again: " 06
// " gives "6". Empty text, "0", "-2", "4.5" and numbers too large for 64 bits all give an empty
// string.
QString MaximoJogadores(const QString &numConvidados)
{
    bool ok = false;
    const qint64 n = numConvidados.trimmed().toLongLong(&ok);
    return ok && n > 0 ? QString::number(n) : QString();
}

}
