// Tavro: the program's entry point.

#include "AbridoresJogadores.h"
#include "AcoesPersonagem.h"
#include "Formularios.h"
#include "MortePersonagem.h"
#include "ServicoAcoes.h"
#include "FrmCampanha.h"
#include "FabricaPersonagem.h"
#include "FrmAcoes.h"
#include "FrmBonus.h"
#include "FrmCarDef.h"
#include "FrmDescricao.h"
#include "FrmFichas.h"
#include "FrmINI.h"
#include "FrmLogin.h"
#include "FrmMonstros.h"
#include "FrmModulo.h"
#include "FrmRolagens.h"
#include "FrmXP_PO.h"
#include "LimpezaFim.h"
#include "SaidaEnvio.h"
#include "VizinhosCombate.h"
#include "Sessao.h"
#include "Trace.h"
#include "Vizinhos.h"

int main(int argc, char **argv)
{
    TAplicacao app(argc, argv);
    TAplicacao::setApplicationName(QStringLiteral("Tavro"));

    // Where the application server is (./run points it at the one it started).
    if (qEnvironmentVariableIsSet("TAVRO_SERVIDOR"))
        Sessao().vServidor = qEnvironmentVariable("TAVRO_SERVIDOR");

    Shell::LigarServicos();
    Shell::LigarPersonagem();
    // Death, the levels page and the recalculation switch actions through the one service.
    struct TAcoesPrograma : IAcoes {
        void SetaAcao(const QString &ad, const QString &idAcao, const QString &beneficio) override
        {
            ServicoAcoes().SetaAcao(ad, idAcao, beneficio);
        }
    };
    static TAcoesPrograma acoesPrograma;
    MortePersonagem::SetAcoes(&acoesPrograma);
    CampanhaUi::LigarAbridores();
    // A player removed by the master takes his character's favourite allies off the roster.
    AbridoresJogadores().DelAliados = [](const QString &idPer) {
        try {
            AcoesPersonagem::DelAliados(idPer);
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("DelAliados: ") + QString::fromUtf8(e.what()));
        }
    };
    DescricaoUi::LigarAbridores();
    // The tracker, the campaign form and the rules browser open the bestiary.
    MonstrosUi::LigarAbridores();
    AcoesUi::LigarAbridores();
    // The campaign form opens the traits and flaws catalogue.
    CarDefUi::LigarAbridores();
    TFabricaPersonagem::LigarPonteAcoes();
    BonusUi::LigarAbridores();
    CombateUi::LigarAbridores([] {
        if (FrmCampanha)
            FrmCampanha->show();
    });
    VizinhosCampanha().MontaLeitura = [](const QString &topico, const QString &titulo, int tipo) {
        Descricoes::Ler(FrmCampanha, topico, titulo, tipo);
    };
    // The resident dice forms come from the combat forms; the tracker's dice button opens one.
    DadosUi::LigarFabrica();
    DadosUi::LigarAbridores();
    // A self-heal rolled on the dice form shows on the sheet's hit-point field.
    Envio::VizinhosEnvio().mostraPV = [](const QString &campo, const QString &texto) {
        if (campo == QLatin1String("Ficha") && FrmFichas)
            FrmFichas->MostraPV(texto);
    };
    // The tracker's end button opens the end-of-combat form, whose clearing resets the tracker.
    VizinhosCombate().XP_PO = [] { FimCombateUi::Abrir(); };
    VizinhosFim().EmCurso = [] { return FrmINI && FrmINI->turnos.emCurso; };
    VizinhosFim().Reinicia = [] {
        if (!FrmINI)
            return;
        TVizinhosTurno &v = FrmINI->turnos.vizinhos;
        FrmINI->turnos.emCurso = false;
        if (v.Estado)
            v.Estado(false);
        if (v.Esvaziada)
            v.Esvaziada();
    };
    VizinhosFim().VTTAberto = [] {
        return FrmINI && FrmINI->turnos.vizinhos.VTTAtivo && FrmINI->turnos.vizinhos.VTTAtivo();
    };
    VizinhosFim().VTTOFF = [] {
        if (FrmINI && FrmINI->turnos.vizinhos.FechaVTT)
            FrmINI->turnos.vizinhos.FechaVTT();
    };
    // The one optional argument: a character id for a copy that opens that character.
    const QStringList args = TAplicacao::arguments();
    Shell::CriarFormulariosResidentes(args.size() > 1 ? args.at(1) : QString());
    // A program folder given from outside also holds its rules database.
    if (qEnvironmentVariableIsSet("TAVRO_PASTA"))
        TFrmModulo::PastaBanco() = Sessao().vPasta;

    FrmLogin->show();
    const int fim = app.exec();
    MonstrosUi::Destruir();
    CombateUi::Destruir();
    CarDefUi::Destruir();
    Shell::DestruirFormulariosResidentes();
    return fim;
}
