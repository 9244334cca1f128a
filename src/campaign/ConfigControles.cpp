/*
 * Moves campaign settings between their stored form and the state of the controls that edit them.
 * Carrega reads the campaign, and some keys straight from the Config section of the store, turning
 * list choices into zero-based positions where -1 means no selection. Grava goes the other way,
 * writing the keys to the store and part of the values to the campaign as well. Both use the lists
 * in Itens, so changing a list changes how saved values are read. RacTP and NEP each derive one
 * stored value from several controls, and the functions at the end supply labels, advice and a
 * typed confirmation.
 */
#include "ConfigControles.h"

#include "Banidos.h"
#include "Campanha.h"
#include "ConfigCampanha.h"
#include "IniStore.h"
#include "Stores.h"

#include <QHash>
#include <algorithm>

namespace Itens {

const QStringList &Sistemas()
{
    static const QStringList l = {QStringLiteral("DeD 3.5"), QStringLiteral("DeD 5e"), QStringLiteral("DeD 3e")};
    return l;
}
// Carrega accepts a stored setting only when it is spelled exactly as here; any other leaves the
// control's text empty.
const QStringList &Cenarios()
{
    static const QStringList l = {QStringLiteral("Aventuras Orientais"), QStringLiteral("Comum"),
                                  QStringLiteral("Dragonlance"), QStringLiteral("Forgotten Realms"),
                                  QStringLiteral("Outros"), QStringLiteral("Planar / Épico / Divino"),
                                  QStringLiteral("Ravenloft")};
    return l;
}
// Stored by text, not by position, so a reworded entry would no longer match campaigns saved with
// the old wording.
const QStringList &AtrPDJ()
{
    static const QStringList l = {QStringLiteral("Jogada Flutuante"), QStringLiteral("Orgânicos"),
                                  QStringLiteral("Padrão (LdJ)"), QStringLiteral("Padrão Aleatório"),
                                  QStringLiteral("Padrão Personalizados"), QStringLiteral("Poderosos"),
                                  QStringLiteral("Compra de Pontos Padrão (LdM)"), QStringLiteral("Valores de Elite")};
    return l;
}
// Stored by position, as are CA, CD, Negativos, Morrendo, Fracao and Recurso: reordering one of
// these lists would give saved numbers another meaning.
const QStringList &Dvs()
{
    static const QStringList l = {QStringLiteral("Padrão"), QStringLiteral("Rolagem Dupla"), QStringLiteral("Média"),
                                  QStringLiteral("Acima da Média"), QStringLiteral("Média Alta"),
                                  QStringLiteral("Máximo")};
    return l;
}
const QStringList &CA()
{
    static const QStringList l = {QStringLiteral("Normal"), QStringLiteral("Somar 1/2 da BBA na CA"),
                                  QStringLiteral("Jogada Defensiva"), QStringLiteral("1/2 BBA + Jogada Defensiva")};
    return l;
}
const QStringList &CD()
{
    static const QStringList l = {QStringLiteral("Normal"), QStringLiteral("Aleatório")};
    return l;
}
const QStringList &Negativos()
{
    static const QStringList l = {QStringLiteral("Padrão"), QStringLiteral("Justo")};
    return l;
}
const QStringList &Morrendo()
{
    static const QStringList l = {QStringLiteral("Padrão"), QStringLiteral("Mais um Por DV"),
                                  QStringLiteral("Mais um por Modificador de Constituição"),
                                  QStringLiteral("Constituição PVs Negativos"),
                                  QStringLiteral("O que for Melhor para o Jogador")};
    return l;
}
const QStringList &Fracao()
{
    static const QStringList l = {QStringLiteral("Padrão"), QStringLiteral("Forma Justa"),
                                  QStringLiteral("Forma Bondosa")};
    return l;
}
const QStringList &Recurso()
{
    static const QStringList l = {QStringLiteral("Fixo e Igual pra todos >"), QStringLiteral("Conjuntos Iniciais"),
                                  QStringLiteral("Sorteado conforme Tabela 7-1"),
                                  QStringLiteral("Média da Tabela 7-1")};
    return l;
}
const QStringList &PVenda()
{
    // Eleven percentages from "25" to "75" in steps of five, so "50" is at position 5. A stored
    // percentage between the steps is not found and leaves no selection.
    static const QStringList l = [] {
        QStringList r;
        for (int p = 25; p <= 75; p += 5)
            r << QString::number(p);
        return r;
    }();
    return l;
}
const QStringList &UmA(int n)
{
    // Each length is built once and kept under its n. Position i holds the number i + 1, which is
    // why callers subtract or add 1 when they convert.
    static QHash<int, QStringList> cache;
    auto it = cache.find(n);
    if (it == cache.end()) {
        QStringList r;
        for (int i = 1; i <= n; ++i)
            r << QString::number(i);
        it = cache.insert(n, r);
    }
    return *it;
}
// Here position and value are the same number, so item can check the stored value without shifting
// it.
const QStringList &ZeroA3()
{
    static const QStringList l = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    return l;
}

}

namespace ConfigControles {

namespace {

const QString kConfig = QStringLiteral("Config");

// Empty text, or text that is not a whole number, gives the fallback; spaces around a number are
// allowed.
int numero(const QString &s, int fallback)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : fallback;
}

// A value outside the list leaves the combo without a selection.
int item(int v, const QStringList &lista) { return v >= 0 && v < lista.size() ? v : -1; }
// The same rule as item for a choice with a fixed count and no list: with n 3, values 0 to 2 stay
// and 3 becomes -1.
int grupo(int v, int n) { return v >= 0 && v < n ? v : -1; }
// Carrega compares with exactly "True", so this spelling must stay as it is.
QString flag(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }
// The reverse of a lookup by position; no selection (-1) gives empty text instead of reading
// outside the list.
QString texto(const QStringList &lista, int i) { return i >= 0 && i < lista.size() ? lista[i] : QString(); }

}

// Fills the controls without changing the campaign. Values the controls cannot show become "no
// selection" or a default instead of an error.
TControles Carrega(const TCampanha &c, IniStore &conf, const QDate &hoje)
{
    auto L = [&](const char *k) { return Uteis::MemIniOp(conf, QStringLiteral("L"), kConfig, QString::fromUtf8(k)); };
    TControles t;
    t.nome = c.vNomeCampanha;
    t.desc = c.vDescricao;
    t.cenario = Itens::Cenarios().contains(c.vCenario) ? c.vCenario : QString();
    // Only day/month/year with two, two and four digits is read; any other text, empty included,
    // falls back to hoje.
    t.inicio = QDate::fromString(c.vInicio, QStringLiteral("dd/MM/yyyy"));
    if (!t.inicio.isValid())
        t.inicio = hoje;
    t.dataCamp = c.vDataCamp;

    t.mundanos = c.vMundanos;
    t.cmpDel = c.vDelItens;
    t.quebra = c.vItensQuebram;
    t.blocos = c.vBlocos;
    // Only "Mestre" restricts this; any other text, empty included, counts as open to all.
    t.cstAll = c.vCustom != QLatin1String("Mestre");
    // The positions here are the numbers Grava tests when it writes "Compra", so the two orders
    // must agree.
    t.compra = QStringList{QStringLiteral("Normal"), QStringLiteral("Loja"), QStringLiteral("LojaSOP")}.indexOf(c.vCompra);
    t.pVenda = Itens::PVenda().indexOf(c.vPercentualVenda);

    // Level 1 is position 0 and level 20 is position 19; level 0 or 21 leaves no selection.
    t.nvIni = item(c.vNivelInicial - 1, Itens::UmA(20));
    // One stored number unfolds into two controls, and RacTP folds them back. Value 4 does not
    // tell the second control's state, so it is taken from vNEP: "0" means 0, anything else 1. An
    // unknown number leaves both at their initial values.
    switch (c.vRacTP) {
    case 1: t.racas = 0; break;
    case 2: t.racas = 1; t.nepTipo = 0; break;
    case 3: t.racas = 1; t.nepTipo = 1; break;
    case 4: t.racas = 2; t.nepTipo = c.vNEP == QLatin1String("0") ? 0 : 1; break;
    default: break;
    }

    t.caract = item(c.vCaracteristicas, Itens::ZeroA3());
    t.defeito = item(c.vDefeitos, Itens::ZeroA3());
    t.carDefOut = L("CarDefOut") == QLatin1String("True");
    t.distibXP = numero(L("DistibXP"), 5);
    // A missing value counts as 2 and gives position 1. The lower limit turns a stored "0" into
    // the first position instead of -1, so this control always has a selection.
    t.secDe = std::max(0, numero(L("SeccoesDe"), 2) - 1);
    // A missing value counts as 4 and gives position 3; a stored "12" lies beyond the nine entries
    // and gives -1.
    t.secA = item(numero(L("SeccoesA"), 4) - 1, Itens::UmA(9));
    // The list starts at 1, so a stored "0" is not found and leaves no selection, which NEP writes
    // back as "0".
    t.nep = Itens::UmA(20).indexOf(c.vNEP);
    t.atrPDJ = Itens::AtrPDJ().indexOf(c.vAtrPDJ);
    t.atrPDJVlr = QString::number(c.vAtrPDJVlr);
    // The stored -1 is a valid value of its own, so unknown numbers are marked with -2 to keep the
    // two apart. Grava stores both as -1.
    t.modelo = c.vModelos >= -1 && c.vModelos <= 2 ? c.vModelos : -2;
    t.idmRac = L("AllIdm") == QLatin1String("True");
    t.recurso = item(c.vTpRecurso, Itens::Recurso());
    t.valRecurso = QString::number(c.vValRecurso);
    t.eco = c.vEconomiaX10;
    t.mont = c.vMontariaBenDeTroca;
    t.dvs = item(c.vDadosdeVida, Itens::Dvs());
    t.negativos = item(c.vNiveisNegativos, Itens::Negativos());
    // Grava maps these positions back one by one, so the order here must match the numbers it
    // tests.
    t.sucesso = QStringList{QStringLiteral("Automático"), QStringLiteral("SomaDiminui"), QStringLiteral("Misto"),
                            QStringLiteral("Normal")}
                    .indexOf(c.vSecessoFalahas);
    t.vantagem = L("Vantagem") == QLatin1String("True");
    t.pd = QStringList{QStringLiteral("Não"), QStringLiteral("Normal"), QStringLiteral("Bom")}.indexOf(c.vPDA_PFE);
    t.reduzMargem = c.vMargemReduzida;
    t.reduzMulti = c.vMultiplicadorReduzido;
    t.instaKill = c.vMorteAutomatica;
    t.fail = c.vTrapalhada;
    t.ca = item(c.vCA, Itens::CA());
    t.cd = item(c.vCD, Itens::CD());
    t.ini = c.vIniRodada;
    t.iniOpcao = grupo(c.vOpcoesIniciativa, 4);
    t.aturdido = c.vAturdido;
    t.dnMcc = c.vDanoMacico;
    t.mccTam = c.vMacicoTamanho;
    t.dnPntEsp = c.vDanoEspecifico;
    t.cober = c.vDanoCobertura;
    t.raspao = c.vRaspao;
    t.dnCons = L("DanoConsequencia") == QLatin1String("True");
    t.defTer = c.vDefTer;
    t.morrendo = item(c.vMorrendo, Itens::Morrendo());
    t.perdaDV = c.vPerdaDVMin;
    t.fracao = item(c.vFracoesBBA, Itens::Fracao());
    t.pdjQdt = L("NumCovidados");
    t.url = L("URLConvite");
    t.mapa = grupo(c.vMapa, 3);
    t.listaNomes = L("Listar") == QLatin1String("Nomes");
    t.rmSe = L("TesteRM") == QLatin1String("Verifica");
    return t;
}

// The reverse of the switch in Carrega: racas 1 with nepTipo 1 gives 3. Combinations without a
// full selection, such as racas 1 with no nepTipo, fall through to 1.
int RacTP(const TControles &t)
{
    if (t.racas == 0)
        return 1;
    if (t.racas == 1 && t.nepTipo == 0)
        return 2;
    if (t.racas == 1 && t.nepTipo == 1)
        return 3;
    if (t.racas == 2)
        return 4;
    return 1;
}

// The number counts only while nepTipo is 1: position 4 then gives "5". In every other case the
// answer is "0", even if a number is still selected.
QString NEP(const TControles &t)
{
    return t.nep >= 0 && t.nepTipo == 1 ? texto(Itens::UmA(20), t.nep) : QStringLiteral("0");
}

// Writes the keys one after another. Values that also go into c are mostly set there first, and
// the key is then written from c, so both hold the same text or number.
void Grava(const TControles &t, const QString &fontes, const QList<TBanido> &banidos, IniStore &conf, TCampanha &c)
{
    auto G = [&](const QString &k, const QString &v) { Uteis::MemIniOp(conf, QStringLiteral("G"), kConfig, k, v); };
    auto N = [&](const QString &k, int v) { G(k, QString::number(v)); };
    auto F = [&](const QString &k, bool v) { G(k, flag(v)); };

    Uteis::MemIniOp(conf, QStringLiteral("D"), kConfig, ConfigCampanha::Separador());
    c.vInicio = t.inicio.toString(QStringLiteral("dd/MM/yyyy"));
    G(QStringLiteral("Nome"), t.nome);
    G(QStringLiteral("Descricao"), t.desc);
    // The system is a constant here and does not come from the controls.
    G(QStringLiteral("Sistema"), QStringLiteral("DeD 3.5"));
    G(QStringLiteral("Cenário"), t.cenario);
    G(QStringLiteral("Inicio"), c.vInicio);
    G(QStringLiteral("DataCamp"), t.dataCamp.toString(QStringLiteral("dd/MM/yyyy")));
    c.vFontes = fontes;
    G(QStringLiteral("Fontes"), fontes);
    // Must run before the loop, because Valor reads the lists that this call has just rebuilt in
    // c.
    Banidos::Grava(banidos, c);
    for (const QString &k : Banidos::Chaves())
        G(k, Banidos::Valor(c, k));
    c.vCaracteristicas = t.caract;
    c.vDefeitos = t.defeito;
    N(QStringLiteral("Caracteristicas"), t.caract);
    N(QStringLiteral("Defeitos"), t.defeito);
    F(QStringLiteral("CarDefOut"), t.carDefOut);
    F(QStringLiteral("Mundanos"), t.mundanos);
    // Whatever is neither 0 nor 1, no selection included, is written as "LojaSOP".
    G(QStringLiteral("Compra"), t.compra == 0   ? QStringLiteral("Normal")
                                : t.compra == 1 ? QStringLiteral("Loja")
                                                : QStringLiteral("LojaSOP"));
    c.vCustom = t.cstAll ? QStringLiteral("Todos") : QStringLiteral("Mestre");
    G(QStringLiteral("Custom"), c.vCustom);
    c.vDelItens = t.cmpDel;
    c.vItensQuebram = t.quebra;
    F(QStringLiteral("DelItens"), t.cmpDel);
    F(QStringLiteral("ItensQuebram"), t.quebra);
    F(QStringLiteral("EconomiaX10"), t.eco);
    F(QStringLiteral("MontariaBenDeTroca"), t.mont);
    // No selection is -1, so the sum is 0 and level 1 is stored; position 4 stores level 5.
    c.vNivelInicial = t.nvIni + 1 > 0 ? t.nvIni + 1 : 1;
    N(QStringLiteral("NivelInicial"), c.vNivelInicial);
    N(QStringLiteral("DistibXP"), t.distibXP);
    // Without a selection the key is not written at all, so this step replaces nothing in the
    // store; the same holds for "SeccoesA" and "PDA_PFE".
    if (t.secDe >= 0)
        G(QStringLiteral("SeccoesDe"), texto(Itens::UmA(9), t.secDe));
    if (t.secA >= 0)
        G(QStringLiteral("SeccoesA"), texto(Itens::UmA(9), t.secA));
    c.vRacTP = RacTP(t);
    c.vNEP = NEP(t);
    N(QStringLiteral("RacTP"), c.vRacTP);
    G(QStringLiteral("NEP"), c.vNEP);
    F(QStringLiteral("AllIdm"), t.idmRac);
    c.vModelos = t.modelo >= 0 && t.modelo <= 2 ? t.modelo : -1;
    N(QStringLiteral("Modelos"), c.vModelos);
    G(QStringLiteral("AtrPDJ"), texto(Itens::AtrPDJ(), t.atrPDJ));
    G(QStringLiteral("AtrPDJVlr"), t.atrPDJVlr);
    N(QStringLiteral("TpRecurso"), t.recurso);
    G(QStringLiteral("ValRecurso"), t.valRecurso);
    G(QStringLiteral("PercentualVenda"), texto(Itens::PVenda(), t.pVenda));
    N(QStringLiteral("DadosdeVida"), t.dvs);
    N(QStringLiteral("NiveisNegativos"), t.negativos);
    // No selection falls to the last branch and is stored as "Normal", the same text as position
    // 3.
    G(QStringLiteral("SecessoFalahas"), t.sucesso == 1   ? QStringLiteral("SomaDiminui")
                                        : t.sucesso == 0 ? QStringLiteral("Automático")
                                        : t.sucesso == 2 ? QStringLiteral("Misto")
                                                         : QStringLiteral("Normal"));
    if (t.pd >= 0 && t.pd <= 2)
        G(QStringLiteral("PDA_PFE"), QStringList{QStringLiteral("Não"), QStringLiteral("Normal"),
                                                 QStringLiteral("Bom")}[t.pd]);
    G(QStringLiteral("Margem"), t.reduzMargem ? QStringLiteral("Reduz") : QStringLiteral("Normal"));
    G(QStringLiteral("Multiplicador"), t.reduzMulti ? QStringLiteral("Reduz") : QStringLiteral("Normal"));
    F(QStringLiteral("MorteAutomatica"), t.instaKill);
    F(QStringLiteral("Trapalhada"), t.fail);
    F(QStringLiteral("Vantagem"), t.vantagem);
    N(QStringLiteral("CA"), t.ca);
    N(QStringLiteral("CD"), t.cd);
    G(QStringLiteral("Iniciativa"), t.ini ? QStringLiteral("Rodada") : QStringLiteral("Normal"));
    // Positions 0 to 2 are stored as they are; no selection joins position 3.
    N(QStringLiteral("Opções_de_Iniciativa"), t.iniOpcao >= 0 && t.iniOpcao <= 2 ? t.iniOpcao : 3);
    F(QStringLiteral("Blocos"), t.blocos);
    F(QStringLiteral("Aturdido"), t.aturdido);
    F(QStringLiteral("DanoMaciço"), t.dnMcc);
    F(QStringLiteral("MaciçoTamanho"), t.mccTam);
    F(QStringLiteral("DanoEspecífico"), t.dnPntEsp);
    F(QStringLiteral("DanoCobertura"), t.cober);
    F(QStringLiteral("Raspao"), t.raspao);
    F(QStringLiteral("DanoConsequencia"), t.dnCons);
    F(QStringLiteral("DefTer"), t.defTer);
    N(QStringLiteral("Morrendo"), t.morrendo);
    F(QStringLiteral("PerdaDVMin"), t.perdaDV);
    N(QStringLiteral("Frações_BBA_Resist"), t.fracao);
    G(QStringLiteral("NumCovidados"), t.pdjQdt);
    G(QStringLiteral("URLConvite"), t.url);
    // No selection is stored as 0, the same as the first choice.
    c.vMapa = t.mapa == 1 ? 1 : t.mapa == 2 ? 2 : 0;
    N(QStringLiteral("Mapa"), c.vMapa);
    G(QStringLiteral("Listar"), t.listaNomes ? QStringLiteral("Nomes") : QStringLiteral("PDM"));
    G(QStringLiteral("TesteRM"), t.rmSe ? QStringLiteral("Verifica") : QStringLiteral("Sempre"));
    // The separator entry is written after the other keys of the section, and the two XP sections
    // are closed only once Config is complete.
    G(ConfigCampanha::Separador(), ConfigCampanha::Tracos());
    ConfigCampanha::FechaSecao(conf, QStringLiteral("XPTotal"));
    ConfigCampanha::FechaSecao(conf, QStringLiteral("XPs"));
}

// The two labels share one scale: v 3 reads "Combate 70%" here and "30% Sessão" in RotuloSessao,
// so the shares add up to 100.
QString RotuloCombate(int v) { return QStringLiteral("Combate ") + QString::number(100 - 10 * v) + QLatin1Char('%'); }
QString RotuloSessao(int v) { return QString::number(10 * v) + QStringLiteral("% Sessão"); }

// Uses the scale of the two labels: 0 to 3 means 70% combat or more, 8 and above means 80% session
// or more, and each gets its own advice. From 4 to 7 the answer is empty, meaning there is nothing
// to show.
QString ConselhoXP(int v)
{
    const QString topo = QStringLiteral("### Atenção ###\r");
    if (v < 4)
        return topo + QStringLiteral("Conselho: Mantenha sua campanha equilibrada, dar muito XP por combate pode tornar "
                                     "seus jogadores menos interpretativos e mercenários, Até atacando um PDM ou NPC sem "
                                     "qualquer dialogo.");
    if (v > 7)
        return topo + QStringLiteral("Conselho: Mantenha sua campanha mais equilibrada, dar muito XP apenas por "
                                     "interpretação, pode tirar o prazer de um bom embate da campanha, Até "
                                     "\"Acovardando\" os personagens!");
    return QString();
}

// Letter case and surrounding spaces are ignored, so " Confirmo" passes, but a longer text such as
// "confirmo sim" does not.
bool Confirmado(const QString &texto) { return texto.trimmed().toLower() == QLatin1String("confirmo"); }

}
