// Every hook of the program, assigned in one place: reading this file shows which form
// opens which.

#include "Programa.h"

#include "AbreTeste.h"
#include "AberturaDescricao.h"
#include "CondicoesLista.h"
#include "EstadoPersonagem.h"
#include "AbreDano.h"
#include "AbridoresJogadores.h"
#include "FrmAvalia.h"
#include "FrmPersona.h"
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
#include "FrmCustom.h"
#include "FrmDescricao.h"
#include "FrmFichas.h"
#include "PontosVidaFicha.h"
#include "PonteAcoes.h"
#include "FrmCamPer.h"
#include "FrmINI.h"
#include "FrmItens.h"
#include "FerramentasMapaUi.h"
#include "FrmLocais.h"
#include "FrmInter.h"
#include "Janelas.h"
#include "PainelCriacao.h"
#include "FrmLogin.h"
#include "FrmMonstros.h"
#include "FrmNewMon.h"
#include "FrmModulo.h"
#include "FrmRolagens.h"
#include "FrmTesteDesfechos.h"
#include "FrmXP_PO.h"
#include "FrmXP_SEC.h"
#include "FrmAgenda.h"
#include "PainelTesouros.h"
#include "GradeAtaques.h"
#include "FrmQuiz.h"
#include "FrmGuilda.h"
#include "FrmQuests.h"
#include "LigarAcoes.h"
#include "LigarRolagens.h"
#include "LigarFicha.h"
#include "LigarAliados.h"
#include "LigarFormas.h"
#include "LigarMagias.h"
#include "LigarWeb.h"
#include "LigarBusca.h"
#include "LigarLojas.h"
#include "LigarTabuleiro.h"
#include "LimpezaFim.h"
#include "SaidaEnvio.h"
#include "VizinhosCombate.h"
#include "VizinhosRolagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"
#include "Vizinhos.h"


#include <QLineEdit>
#include <QTimer>

namespace Programa {

namespace {

// The campaign form's side of a rules-browser pick: the ban or item answer of the request
// in progress (each opening replaces the one before, as the browser itself is replaced).
class TReceptorCampanhaPrograma : public Descricoes::IReceptorCampanha {
public:
    std::function<void(const QString &id, const QString &nome)> banir;
    std::function<void(bool customizar)> escolhido;

    void Banir(const QString &id, const QString &, const QString &nome) override
    {
        if (banir)
            banir(id, nome);
    }
    void AddItem() override
    {
        if (escolhido)
            escolhido(false);
    }
    void IniciarCustom() override
    {
        if (escolhido)
            escolhido(true);
    }
};

TReceptorCampanhaPrograma &ReceptorCampanha()
{
    static TReceptorCampanhaPrograma r;
    return r;
}

Descricoes::TPedidoEscolha PedidoCampanha(const QString &tipo)
{
    Descricoes::TPedidoEscolha p;
    p.PickKind = tipo;
    p.destino.nome = QStringLiteral("FrmCampanha");
    p.destino.dono = FrmCampanha;
    p.destino.campanha = &ReceptorCampanha();
    return p;
}

// The rules browser's pickers restrict by the open character's weapon proficiencies and feats.
class TPersonagemListaPrograma : public Descricoes::IPersonagemLista {
public:
    QString WeaponProficiencies() const override
    {
        // The benefit interpreter writes the exotic token with its accent; the pickers read it without.
        return QString(EstadoPersonagem().proficienciaArmas).replace(QStringLiteral("EXÓ"), QStringLiteral("EXO"));
    }
    QString CharacterFeats() const override { return EstadoPersonagem().PerAllTal; }
};

void LigarCampanhaRegras()
{
    // "Procurar e Banir": the rules browser in ban mode for the chosen kind.
    VizinhosCampanha().EscolherBanido = [](const QString &tipo,
                                           std::function<void(const QString &, const QString &)> banir) {
        ReceptorCampanha() = {};
        ReceptorCampanha().banir = std::move(banir);
        Descricoes::TPedidoEscolha p = PedidoCampanha(tipo);
        p.CampaignBanKind = tipo;
        Descricoes::Escolher(FrmCampanha, p);
    };
    // "Adicionar" on the items page: the browser lists the customisable ("*") items.
    VizinhosCampanha().EscolherItem = [](std::function<void(bool)> escolhido) {
        ReceptorCampanha() = {};
        ReceptorCampanha().escolhido = std::move(escolhido);
        Descricoes::TPedidoEscolha p = PedidoCampanha(QStringLiteral("Itens"));
        p.PickItemFilter.E(Descricoes::TComparacao::Texto(QStringLiteral("Item"), Descricoes::TComparacao::Como,
                                                          QStringLiteral("%*%")));
        Descricoes::Escolher(FrmCampanha, p);
    };
}

}

void Ligar()
{
    Shell::LigarServicos();
    // The hub's character list, new-character button and start-up open the character window.
    TFrmInter::Ganchos().AbrirPersonagem = &PersonagemUi::AbrirPersonagem;
    TFrmInter::Ganchos().PainelCriacao = &PersonagemUi::PainelCriacao;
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
    EnquetesUi::LigarAbridores();
    // The hub's own calendar and the campaign form's group calendar.
    AgendaUi::LigarAbridores();
    TFrmFichas::Ligacoes().Enquete = EnquetesUi::AbrirEnquete;
    LigarCampanhaRegras();
    static TPersonagemListaPrograma personagemLista;
    Descricoes::DefinirPersonagemLista(&personagemLista);
    // A player removed by the master takes his character's favourite allies off the roster.
    AbridoresJogadores().DelAliados = [](const QString &idPer) {
        try {
            AcoesPersonagem::DelAliados(idPer);
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("DelAliados: ") + QString::fromUtf8(e.what()));
        }
    };
    // The identity page's campaign tab rates a member with the campaign's rating form.
    TFrmPersona::Ligacoes().Avalia = [](const QString &id, QWidget *f) { CampanhaUi::AvaliaUsuario(id, false, f); };
    TFrmPersona::Ligacoes().NotaAvaliacao = [](const QString &nota) { TFrmAvalia::ObsPendente() = nota; };
    DescricaoUi::LigarAbridores();
    // The campaign's "Customizar" and the items form's open the item pricing form.
    CustomUi::LigarAbridores();
    TFrmItens::Ligacoes().AbreCustom = [](TFrmItens &pagina) {
        QPointer<TFrmItens> p = &pagina;
        CustomUi::Abrir(&pagina, [p] {
            if (p)
                p->CustomConfirmado();
        });
    };
    // The tracker, the campaign form and the rules browser open the bestiary.
    MonstrosUi::LigarAbridores();
    // The bestiary's "Criar" opens the creature editor.
    NovoMonstroUi::Ligar();
    AcoesUi::LigarAbridores();
    // The campaign form opens the traits and flaws catalogue.
    CarDefUi::LigarAbridores();
    // The campaign form opens the guilds and organisations.
    GuildaUi::LigarAbridores();
    // The tracker's quest and link buttons and the campaign form open the side-quest library.
    QuestsUi::LigarAbridores();
    TFabricaPersonagem::LigarPonteAcoes();
    BonusUi::LigarAbridores();
    // Closing the tracker brings back the window it came from: the campaign's, else the hub.
    CombateUi::LigarAbridores([] {
        if (FrmCampanha)
            Shell::MostrarFormulario(FrmCampanha);
        else if (FrmInter)
            Shell::MostrarFormulario(FrmInter);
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
    // The dice form's roll steps, its view of the sheet and the actions form.
    LigarRolagens();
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
    // once the record's return address is its sender's; a spell save or a resisted action
    // opens it with its effect pending.
    TFrmFichas::Ligacoes().jogo.Teste = [](const TTesteJogador &t, const TEfeitoJogador *e, bool) {
        if (e)
            return AbrirTesteEfeito(t, *e);
        const auto possui = [](qint64 id) { return FrmFichas && FrmFichas->Canal().Possui(Sessao().vRemetente, id); };
        if (!e && AbrirResistidoJogador(t.nome, t.valor, QStringLiteral("FrmFichas"), CanalJogador::TipoAlvo(), possui))
            return;
        if (!e && t.nome.startsWith(QStringLiteral("Ataque Resistido de ")))
            return;  // refused and traced by the opener
        // No game command asks any other test without an effect: traced, and the poll goes on.
        Sessao().vCallDano.clear();
        Vizinhos::SemLigacao(QStringLiteral("O formulário de testes: ") + t.nome);
    };
    // The dice form's view of the open character: its attack list (the unarmed attack and
    // every weapon it carries), its sheet, its points, feats and name.
    TFichaRolagem &ficha = VizinhosRolagem().ficha;
    ficha.existe = [] { return FrmFichas != nullptr; };
    ficha.poller = [](int ms) {
        if (FrmFichas && FrmFichas->TRetorno) {
            FrmFichas->TRetorno->setInterval(ms);
            FrmFichas->TRetorno->start();
        }
    };
    ficha.fimTurno = [] { return FrmFichas && FrmFichas->BoxTop15 && !FrmFichas->BoxTop15->isHidden(); };
    ficha.ataques = [] {
        QStringList nomes;
        const Tabela &g = GradeAtaques::Padrao().Grade();
        for (int r = 1; r < g.size(); ++r)
            nomes << g[r].value(ColAtq::Arma);
        return nomes;
    };
    ficha.ler = [](const QString &secao, const QString &chave) {
        return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), secao, chave);
    };
    ficha.pontosAcao = [] { return EstadoPersonagem().PDA; };
    ficha.pontosFe = [] { return EstadoPersonagem().PFE; };
    ficha.talentos = [] { return EstadoPersonagem().PerAllTal; };
    ficha.nome = [] { return EstadoPersonagem().PerNome; };
    // The sheet's "Rolar" opens the dice form on the character.
    TFrmFichas::Ligacoes().Rolagens = [](const QString &) { DadosUi::AbrirDaFicha(); };
    // A disarm, sunder or attack of opportunity asked of the character opens the dice form on
    // the received command (the sheet's dispatcher has put it in vCallDano).
    TFrmFichas::Ligacoes().jogo.Rolagens = [](const QString &modo, const QString &tipo, bool) {
        DadosUi::AbrirResposta(tipo, Sessao().vCallDano, modo == QLatin1String("AtaqueOP"), QStringLiteral("FrmFichas"));
    };
    // The same requests aimed at the master's creature open his dice form from the tracker.
    VizinhosCombate().RolagensPedido = [](const QString &modo, const QString &tipo, bool) {
        DadosUi::AbrirResposta(tipo, Sessao().vCallDano, modo == QLatin1String("AtaqueOP"), QStringLiteral("FrmINI"));
    };
    // The players block's "Ficha": the master opens the player's character.
    AbridoresJogadores().CamPer = &PersonagemUi::AbrirPersonagem;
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
    TFrmXP_PO::Espolios() = PainelTesouros::Mostra;
    // The loot's customisable templates open the pricing form, whose "Concluir" stores the item.
    TPainelTesouros::AbreCustom() = [](std::function<void()> confirmado) { CustomUi::Abrir(nullptr, std::move(confirmado)); };
    // The tracker's session-close button opens the session's experience form.
    SessaoXPUi::LigarAbridores();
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
    // The sheet's permanent changes, damage glyphs, size box and end of the turn.
    LigarFicha();
    // What an applied action asks of the sheet, the recalculation and the levels page.
    LigarAcoes();
    // The spells page and every opener of it.
    MagiasUi::LigarAbridores();
    // The shapes page and every opener of it.
    FormasUi::LigarAbridores();
    // The tabletop: the tracker's and the sheet's openers and the board they drive.
    TabuleiroUi::LigarAbridores();
    // The allies page: the dice form, the actions and the result sending reach its ally.
    AliadosUi::LigarAbridores();
    // The page viewer: the printed spellbook and the master's links.
    WebUi::LigarAbridores();
    // The places form: the campaign form's, the identity page's, the tracker's and the items form's openers.
    LocaisUi::LigarAbridores();
    // The world map's pin, press, move and release and its edit-mode switch reach the
    // master's city tools of the open map.
    FerramentasMapaUi::Ligar();
    // Buying from and selling to a shop: the items form and the spells page.
    LojasUi::LigarAbridores();
    // The online token picker: the bestiary's and the identity form's "Buscar".
    BuscaUi::LigarAbridores();
}

namespace {

void PastaDeFora()
{
    // A program folder given from outside also holds its rules database.
    if (qEnvironmentVariableIsSet("TAVRO_PASTA"))
        TFrmModulo::PastaBanco() = Sessao().vPasta;
}

}

void Criar(const QString &argumento)
{
    Shell::CriarFormulariosResidentes(argumento);
    PastaDeFora();
}

void CriarPrimeiraJanela(const QString &argumento)
{
    Shell::CriarPrimeiraJanela(argumento);
    PastaDeFora();
}

void Destruir()
{
    NovoMonstroUi::Destruir();
    MonstrosUi::Destruir();
    CombateUi::Destruir();
    CarDefUi::Destruir();
    TabuleiroUi::Destruir();
    WebUi::Destruir();
    LocaisUi::Destruir();
    Shell::DestruirFormulariosResidentes();
}

}
