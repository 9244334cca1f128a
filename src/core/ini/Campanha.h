#pragma once
// The open campaign's house rules: one shared value of each setting, named v + its
// key of section [Config], read by every rule computation.

#include <QDate>
#include <QString>
#include <functional>

struct TCampanha {
    // Not reset when a campaign is closed: they keep the last campaign's values until
    // the next successful LerConf.
    QString vIdMestre;
    QString vIdMundo;
    QString vIdCidade;
    QDate vDataCamp = QDate(1899, 12, 31);
    bool vBlocos = false;
    QString vResumoRegras;

    QString vRegras;
    QString vNotas;
    QString vNomeCampanha;
    QString vDescricao;
    QString vSistema = QStringLiteral("DeD 3.5");
    QString vCenario = QStringLiteral("Comum");
    QString vInicio;
    QString vUltima;
    QString vFontes;
    QString vBanARM, vBanCLA, vBanHAB, vBanITM, vBanMAG, vBanRAC, vBanTAL;
    QString vNmBanARM, vNmBanCLA, vNmBanHAB, vNmBanITM, vNmBanMAG, vNmBanRAC, vNmBanTAL;
    int vCaracteristicas = 0;
    int vDefeitos = 0;
    int vNivelInicial = 1;
    int vRacTP = 4;
    QString vNEP = QStringLiteral("20");
    int vModelos = 2;
    QString vAtrPDJ = QStringLiteral("Padrão (LdJ)");
    int vAtrPDJVlr = 32;
    int vTpRecurso = 1;
    double vValRecurso = 0;
    bool vMundanos = true;
    QString vCustom = QStringLiteral("Todos");
    bool vDelItens = true;
    QString vCompra = QStringLiteral("Normal");
    bool vItensQuebram = false;
    bool vEconomiaX10 = false;
    bool vMontariaBenDeTroca = false;
    QString vPercentualVenda = QStringLiteral("50");
    int vDadosdeVida = 0;
    int vNiveisNegativos = 0;
    QString vSecessoFalahas = QStringLiteral("Misto");
    QString vPDA_PFE = QStringLiteral("Bom");
    // [Config] Vantagem "True": rolls may be made with advantage or disadvantage.
    bool vVantagem = false;
    bool vMargemReduzida = false;
    bool vMultiplicadorReduzido = false;
    bool vMorteAutomatica = false;
    bool vTrapalhada = false;
    int vCA = 0;
    int vCD = 0;
    // [Config] TesteRM: "Verifica" rolls spell resistance only against a target that has it.
    QString vTesteRM;
    bool vIniRodada = false;
    int vOpcoesIniciativa = 2;
    bool vAturdido = false;
    bool vDanoMacico = false;
    bool vMacicoTamanho = false;
    bool vDanoEspecifico = false;
    bool vDanoCobertura = false;
    bool vRaspao = false;
    bool vDefTer = false;
    int vMorrendo = 0;
    bool vPerdaDVMin = false;
    int vFracoesBBA = 0;
    int vMapa = 0;

    // Bans and allowed sources, one item a line.
    QString vBanidos;
};

// The one set of house rules of this process.
TCampanha &Campanha();

namespace Uteis {

// Back to the reset values: settings, the current campaign, the tabletop flag, the
// campaign, combat and master stores, and whatever the registered resets clear.
void LimpaCamp();
// Clears the open character: the current character id, the sheet store and the
// character state registered by its owners.
void LimpaPer();
// Loads the current campaign's row: the config store, the settings, the bans and the
// readable summary. Changes nothing when the current campaign is not a whole number
// other than 0; a failure is noted in the error buffer.
void LerConf();

// The character engine, the combat target list and the tracker register the reset of
// their program-wide state here (LimpaPer and LimpaCamp run it).
void RegistraLimpaCamp(std::function<void()> reset);
void RegistraLimpaPer(std::function<void()> reset);

// Pieces of LerConf, exposed for the campaign form and tests.
// Builds vBanidos from the name lists; livros are the allowed books' titles.
QString MontaBanidos(const TCampanha &c, const QStringList &livros);
// The readable summary from the settings and the five summary-only [Config] values.
struct ResumoExtras {
    QString numConvidados, carDefOut, danoConsequencia, listar, testeRM;
};
QString MontaResumo(const TCampanha &c, const ResumoExtras &x);
// OUTROS of the campaign row: start date and, once played, the last session. The campaign
// form, the end of a session and the tracker's session start all write it.
QString OutrosCampanha(const QString &inicio, const QString &ultima);

}
