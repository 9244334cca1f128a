// Tavro: the program's entry point.

#include "AbreTeste.h"
#include "AbreDano.h"
#include "AbridoresJogadores.h"
#include "CanalJogador.h"
#include "DesfechosJogadorUi.h"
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
#include "PontosVidaFicha.h"
#include "PonteAcoes.h"
#include "FrmINI.h"
#include "FrmLogin.h"
#include "FrmMonstros.h"
#include "FrmModulo.h"
#include "FrmRolagens.h"
#include "FrmTesteDesfechos.h"
#include "FrmXP_PO.h"
#include "LimpezaFim.h"
#include "SaidaEnvio.h"
#include "VizinhosCombate.h"
#include "Sessao.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QLineEdit>
#include <QTimer>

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
    // The sheet's dispatcher opens the damage form on the attack it read and checked; the
    // form answers the master with the sheet's hit points.
    TFrmFichas::Ligacoes().jogo.Dano = [](bool) {
        Recepcao::AbrirDano(Registro::Ler(Sessao().vCallDano), Sessao().vRemetente, CanalJogador::TipoAlvo());
    };
    Recepcao::VizinhosDano().pvTexto = [](const QString &orgRET) {
        return orgRET == QLatin1String("Ficha") && FrmFichas ? FrmFichas->EdtPV->text() : QString();
    };
    // The resident dice forms come from the combat forms; the tracker's dice button opens one.
    DadosUi::LigarFabrica();
    DadosUi::LigarAbridores();
    // The master's initiative and test requests reach the player's test form.
    TFrmFichas::Ligacoes().Teste = [](const QString &titulo, const QString &memo, int bonus, int cd) {
        return Recepcao::AbrirPedido({titulo, memo, bonus, cd}, Sessao().vRemetente);
    };
    // A dying character rolls to stabilise on the test form; its outcome is the test form's.
    TFrmFichas::Ligacoes().TesteEstabilizar = [] {
        DesfechosUi::AbrirEstabilizar(QStringLiteral("Ficha"), QString());
    };
    // A self-heal rolled on the dice form shows on the sheet's hit-point field.
    Envio::VizinhosEnvio().mostraPV = [](const QString &campo, const QString &texto) {
        if (campo == QLatin1String("Ficha") && FrmFichas)
            FrmFichas->MostraPV(texto);
    };
    // Fast healing or regeneration spares the character the stun of a confirmed blow.
    Recepcao::VizinhosDano().decisao.regenera = [] { return PontosVidaFicha::CuraAcelerada() > 0; };
    // A resisted grapple-family check aimed at the character or its ally opens the test form
    // once the record's return address is its sender's; no other game-command test has a form yet.
    TFrmFichas::Ligacoes().jogo.Teste = [](const TTesteJogador &t, const TEfeitoJogador *e, bool) {
        const auto possui = [](qint64 id) { return FrmFichas && FrmFichas->Canal().Possui(Sessao().vRemetente, id); };
        if (!e && AbrirResistidoJogador(t.nome, t.valor, QStringLiteral("FrmFichas"), CanalJogador::TipoAlvo(), possui))
            return;
        if (!e && t.nome.startsWith(QStringLiteral("Ataque Resistido de ")))
            return;  // refused and traced by the opener
        Sessao().vCallDano.clear();
        if (TFrmFichas::Ligacoes().Alerta)
            TFrmFichas::Ligacoes().Alerta(Vizinhos::Indisponivel(QStringLiteral("O formulário de testes")));
    };
    // A grown taint count redraws the open sheet a second later.
    Recepcao::VizinhosDesfechoJogador().redesenhaFicha = [] {
        if (!FrmFichas || !FrmFichas->TPrint)
            return;
        if (Shell::PonteAcoes().ArmaImpressaoFicha)
            Shell::PonteAcoes().ArmaImpressaoFicha();
        FrmFichas->TPrint->start(1000);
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
