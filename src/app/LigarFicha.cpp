// The character's side of the start-up: the levels page behind a permanent ability change,
// the sheet's damage glyphs, the identity page's size box, the end of the turn from the
// sheet and from the dice form, and an action's own dice.

#include "LigarFicha.h"

#include "Beneficio.h"
#include "CalculoAtivos.h"
#include "CanalJogador.h"
#include "AbreTeste.h"
#include "DetalheAcao.h"
#include "Dice.h"
#include "FontesBase.h"
#include "FrmFichas.h"
#include "FrmNiveis.h"
#include "FrmPersona.h"
#include "FrmRolagens.h"
#include "FrmTeste.h"
#include "EstadoRolagem.h"
#include "Manobras.h"
#include "Mensagem.h"
#include "PonteAcoes.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "VizinhosCombate.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace Programa {

namespace {

QString LeFicha(const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), secao, chave);
}

// The levels page as the benefit interpreter reaches it. A manual or tome switched on moves
// its bonus into the page's permanent row once; the recalculations that apply the active
// effects again find it there already, so they leave the row and the sheet alone. Without
// the page (no character opened yet in this run) the sheet's stored row stands in for it.
class TNiveisPrograma : public IFormNiveis {
public:
    QString AjustePermanente(int i) const override
    {
        if (FrmNiveis)
            return FrmNiveis->AjustePermanente(i);
        return LeFicha(QStringLiteral("Niveis"), QStringLiteral("Atributos_Permantes")).split(QLatin1Char('|')).value(i);
    }
    void SetAjustePermanente(int i, const QString &texto) override
    {
        if (Reaplicando())
            return;
        if (FrmNiveis)
            return FrmNiveis->SetAjustePermanente(i, texto);
        QStringList p = LeFicha(QStringLiteral("Niveis"), QStringLiteral("Atributos_Permantes")).split(QLatin1Char('|'));
        while (p.size() < 6)
            p << QString();
        if (i >= 0 && i < 6)
            p[i] = texto;
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Niveis"),
                        QStringLiteral("Atributos_Permantes"), p.join(QLatin1Char('|')));
    }
    void AtrPerm(bool salva) override
    {
        if (Reaplicando())
            return;
        if (FrmNiveis)
            return FrmNiveis->AtrPerm(salva);
        if (salva)
            Uteis::GravaFicha(Sessao().vID_PER.trimmed());
    }
    QString AtributoInicial(int i) const override { return FrmNiveis ? FrmNiveis->AtributoInicial(i) : QString(); }
    QString XP() const override { return FrmNiveis ? FrmNiveis->XP() : QString(); }
    QString NEP() const override { return FrmNiveis ? FrmNiveis->NEP() : QString(); }
    void LimpaLog() override { Com([](TFrmNiveis &f) { f.LimpaLog(); }); }
    void SetAjuste(const QString &t) override { Com([&t](TFrmNiveis &f) { f.SetAjuste(t); }); }
    void SetNV(const QString &t) override { Com([&t](TFrmNiveis &f) { f.SetNV(t); }); }
    void SetXP(const QString &t) override { Com([&t](TFrmNiveis &f) { f.SetXP(t); }); }
    void SetNEP(const QString &t) override { Com([&t](TFrmNiveis &f) { f.SetNEP(t); }); }
    void MostraInfPen(bool m) override { Com([m](TFrmNiveis &f) { f.MostraInfPen(m); }); }
    void SetDvTmp(const QString &t) override { Com([&t](TFrmNiveis &f) { f.SetDvTmp(t); }); }
    void SetIniciais(const QStringList &v) override { Com([&v](TFrmNiveis &f) { f.SetIniciais(v); }); }
    void SetPermanentes(const QStringList &v) override { Com([&v](TFrmNiveis &f) { f.SetPermanentes(v); }); }
    void SetPermNivel(const QStringList &v) override { Com([&v](TFrmNiveis &f) { f.SetPermNivel(v); }); }
    void MostraSorteio() override { Com([](TFrmNiveis &f) { f.MostraSorteio(); }); }
    void RecontaPontos() override { Com([](TFrmNiveis &f) { f.RecontaPontos(); }); }
    int LinhaTalentoSelecionada() const override { return FrmNiveis ? FrmNiveis->LinhaTalentoSelecionada() : -1; }
    QString CelulaTalento(int coluna, int linha) const override
    {
        return FrmNiveis ? FrmNiveis->CelulaTalento(coluna, linha) : QString();
    }

private:
    // An assembly or a recalculation applying the character's active effects again.
    static bool Reaplicando() { return CalculoAtivos::EmCurso() || Sessao().vMontando; }
    template <class F>
    static void Com(F &&f)
    {
        if (FrmNiveis)
            f(*FrmNiveis);
    }
};

// The sheet's damage glyphs, whichever sheet form exists now.
class TImagensPrograma : public IImagensFicha {
public:
    void SetImagem(ImagemDano imagem, int largura, int indice) override
    {
        if (FrmFichas)
            FrmFichas->SetImagem(imagem, largura, indice);
    }
};

}

void AbrirTesteEfeito(const TTesteJogador &teste, const TEfeitoJogador &efeito)
{
    TSessao &s = Sessao();
    TServicoAcoes &svc = ServicoAcoes();
    // The effect waits for the roll: the test form's outcome sends it by the result, the
    // "<S>" parts for a success and the "<F>" parts for a failure.
    s.OrgPDJ = CanalJogador::TipoAlvo();
    svc.selecionada.ID = efeito.idAcao;
    svc.selecionada.ACAO = efeito.nomeAcao;
    svc.selecionada.ORG = efeito.origem;
    svc.selecionada.modoDono = efeito.modoDono;
    svc.duracaoProxima = efeito.duracao;
    svc.sucessoTeste = efeito.salvo;
    s.vBENEFICIOS = efeito.beneficio;
    s.vFRACASSO = efeito.fracasso;
    TPedidoTeste &t = EstadoRolagem().teste;
    t = TPedidoTeste{};
    t.TstTit = teste.nome;
    t.TstMemo = teste.descricao;
    t.TstCD = teste.valor;
    EstadoRolagem().OrgRET = CanalJogador::TipoAlvo();
    if (!Recepcao::VizinhosTeste().mostrar) {
        // No form: the request must not hold the poll.
        s.vCallDano.clear();
        return;
    }
    s.FormReady = false;
    Recepcao::VizinhosTeste().mostrar();
}

void LigarFicha()
{
    // A benefit with "<PRM>" (the manuals and tomes) moves its bonus into the levels page's
    // permanent row, saves the sheet and reassembles the character.
    static TNiveisPrograma niveis;
    LigacoesBeneficio().niveis = &niveis;
    LigacoesBeneficio().gravaFicha = [](const QString &secao, const QString &chave, const QString &valor) {
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), secao, chave, valor);
        Uteis::GravaFicha(Sessao().vID_PER.trimmed());
    };

    // Armour, shield and weapon damage show on the sheet's hit-point strip.
    static TImagensPrograma imagens;
    Manobras::Servicos().imagens = &imagens;

    // A transformation taken back restores the size the identity page shows.
    TFrmFichas::Ligacoes().transf.MostraTamanho = [](int indice) {
        if (!FrmPersona || !FrmPersona->CmbTAM)
            return;
        const QSignalBlocker b(FrmPersona->CmbTAM);
        FrmPersona->CmbTAM->setCurrentIndex(std::clamp(indice, -1, FrmPersona->CmbTAM->count() - 1));
    };

    // The sheet's end of the turn tells the master and hides its own button.
    TServicosTurno &turno = TFrmFichas::Ligacoes().turno;
    turno.EnviaMestre = [](const QString &texto) {
        if (TFrmFichas::Ligacoes().EnviaCallBack)
            TFrmFichas::Ligacoes().EnviaCallBack(QStringLiteral("E"), QStringLiteral("MST"), Sessao().vID_CMP,
                                                 QStringLiteral("0"), texto);
    };
    turno.MostraFinaliza = [](bool mostra) {
        if (FrmFichas)
            FrmFichas->MostraFinaliza(mostra);
    };
    turno.Erro = [](const QString &mensagem) {
        if (FrmFichas)
            FrmFichas->Erro(mensagem);
        else if (Mensagem)
            Mensagem->Erro(mensagem);
    };

    // The master's new combat and initiative round close the player's open dice and test forms.
    TFrmFichas::Ligacoes().FechaRolagens = [] {
        if (FrmRolagens && FrmRolagens->isVisible())
            FrmRolagens->close();
    };
    TFrmFichas::Ligacoes().FechaTeste = [] {
        if (FrmTeste && FrmTeste->isVisible())
            FrmTeste->close();
    };

    // The dice form's "Turno/Finaliza": the tracker passes the turn on; the character's
    // sheet ends its turn, letting its effects expire.
    TBotoesVizinhos &botoes = BotoesVizinhos();
    botoes.proximoCombatente = [] {
        if (VizinhosCombate().BtnINIClick)
            VizinhosCombate().BtnINIClick();
    };
    botoes.expiraEfeitos = [](const QString &dono) {
        // The sheet's own end of the turn expires the character's effects after it has
        // logged them; expiring them here first would log an empty line and say it twice.
        if (FrmFichas && dono == QStringLiteral("PDJ_") + Sessao().vID_PER.trimmed())
            return;
        ServicoAcoes().Finalizar(0, dono, true);
    };
    botoes.botaoFicha = [](const QString &botao) { CanalJogador::AbaAtual() = botao; };
    botoes.finalizaFicha = [] {
        if (Shell::PonteAcoes().FinalizaFicha)
            Shell::PonteAcoes().FinalizaFicha();
    };
    botoes.mostraFicha = [] {
        if (Shell::PonteAcoes().MostraFicha)
            Shell::PonteAcoes().MostraFicha();
    };

    // An action whose benefit names dice has them rolled into its text before it applies.
    ServicoAcoes().vizinhos.RolaDadosAcao = [](const QString &beneficios) {
        const Detalhe::TRolagem r =
            Detalhe::RolaDados(QString(), beneficios, [](int faces) { return Uteis::RollDie(faces); });
        if (r.rolou)
            Sessao().vBENEFICIOS = r.beneficios;
    };
}

}
