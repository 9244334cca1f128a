/*
 * Carries the result of a test into the rest of the game: conditions, hit points, death, the
 * initiative grid and the damage form. LigarDesfechosDano installs a set of callbacks that the
 * reception logic calls after a roll or on closing, and they find the windows at the moment of the
 * call. Calls into the tracker or the actions service mostly go through GuardandoSessao, because
 * those change session fields the test form still reads. AbrirEstabilizar works the other way
 * round, filling the shared request and opening the test form on it.
 */
#include "FrmTesteDesfechos.h"

#include "AbreDano.h"
#include "Beneficios.h"
#include "Campanha.h"
#include "Combate.h"
#include "CombatenteAtual.h"
#include "DesfechoDano.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "EstadoRolagem.h"
#include "FrmDano.h"
#include "FrmINI.h"
#include "FrmTeste.h"
#include "JogoMestre.h"
#include "Mensagem.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"
#include "VizinhosRolagem.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace DesfechosUi {

namespace {

QString SDesfechosTeste(const char *t) { return QString::fromUtf8(t); }

// The test form's own dialog and turn log.
void AlertaTeste(const QString &t)
{
    // Prefers the dialog wired for the test form and falls back on the shared message window while
    // that wiring is absent. With neither, the text is dropped.
    if (const auto &a = Recepcao::VizinhosTeste().alerta)
        a(t);
    else if (Mensagem)
        Mensagem->Alerta(t);
}

// The tracker's and the actions service's helpers set the session's opener to their own;
// the test form still needs its own when it closes.
template <typename F>
void GuardandoSessao(F &&f)
{
    // Copies are taken before the call and put back after it. A std::exception is caught and
    // reported, so the restore also runs when the action fails. Only these three fields are
    // protected: anything else the action changes stays changed.
    TSessao &s = Sessao();
    const QString chamador = s.CallingFormName, org = s.OrgPDJ, tpIni = s.vTPINI;
    try {
        f();
    } catch (const std::exception &e) {
        AlertaTeste(SDesfechosTeste("Não foi possível concluir o resultado do teste: ") + QString::fromUtf8(e.what()));
    }
    s.CallingFormName = chamador;
    s.OrgPDJ = org;
    s.vTPINI = tpIni;
}

// A condition on for an owner key: the open character's, a tracker row's on the master's
// copy, or an ally's on a player's.
void Condicao(const QString &dono, int id)
{
    GuardandoSessao([&] {
        TSessao &s = Sessao();
        TServicoAcoes &a = ServicoAcoes();
        // The PDJ_ prefix is tested before vMestre, so PDJ_7 is treated as the open character even
        // on the master's copy. Any other key is a tracker row for the master or an ally for a
        // player.
        if (dono.startsWith(QLatin1String("PDJ_"))) {
            s.CallingFormName = QStringLiteral("FrmTeste");
            s.OrgPDJ = QStringLiteral("Ficha");
        } else if (s.vMestre) {
            s.CallingFormName = QStringLiteral("FrmINI");
            a.selecionada.chaveDono = dono;
        } else {
            s.CallingFormName = QStringLiteral("FrmTeste");
            s.OrgPDJ = QStringLiteral("Aliados");
            s.vTPINI = dono;
        }
        a.SetaAcao(QStringLiteral("A"), QString::number(id), QString());
    });
}

// Read anew at each call, so the outcome steps see the session as it is then. chaveLinha is the
// row that AbrirEstabilizar stored before the test.
Recepcao::TContextoDesfecho Contexto()
{
    const TSessao &s = Sessao();
    const TEstadoRolagem &er = EstadoRolagem();
    Recepcao::TContextoDesfecho c;
    c.orgRET = er.OrgRET;
    c.idPer = s.vID_PER.trimmed();
    c.tpIni = s.vTPINI;
    c.perNome = EstadoPersonagem().PerNome;
    c.callingFormName = s.CallingFormName;
    c.chaveLinha = Recepcao::LinhaTestada();
    c.mestre = s.vMestre;
    c.regraMorte = Campanha().vMorrendo;
    return c;
}

// Returns a copy of the group attack's counters. Changes made to it count only once GravaBando
// writes them back.
Recepcao::TBandoTeste LeBando()
{
    const TBandoAtaque &b = BandoAtaque();
    return {b.bando, b.ataques, b.restantes, b.resultados};
}

void GravaBando(const Recepcao::TBandoTeste &t)
{
    TBandoAtaque &b = BandoAtaque();
    b.bando = t.bando;
    b.ataques = t.ataques;
    b.restantes = t.restantes;
    b.resultados = t.resultados;
}

// Each function checks its window or neighbour when called, since the tracker, the sheet and the
// damage form may not exist at that moment.
std::shared_ptr<Recepcao::TVizinhosDesfechoDano> VizinhosDesfecho()
{
    auto v = std::make_shared<Recepcao::TVizinhosDesfechoDano>();
    v->contexto = Contexto;
    v->condicao = Condicao;
    v->logTurn = [](const QString &p, const QString &t) {
        if (const auto &l = Recepcao::VizinhosTeste().logTurn)
            l(p, t);
    };
    v->alerta = AlertaTeste;
    v->fichaNaoEstabilizou = [] {
        // The sheet can disappear between the roll and its result. The loss is then not applied,
        // and the player is told to take the point by hand.
        if (IFichaPV *f = EstadoBeneficios().ficha)
            GuardandoSessao([f] { f->SetaPV(2, QString(), QString()); });
        else
            // The character's window was closed while the test was rolled.
            AlertaTeste(SDesfechosTeste("A ficha do personagem foi fechada: a falha na estabilização não foi aplicada. "
                                        "Abra a ficha e tire 1 ponto de vida."));
    };
    v->rastreadorEstabilizou = [](bool sucesso, const QString &chave) {
        if (FrmINI)
            GuardandoSessao([&] { FrmINI->pv.Estabilizou(sucesso, chave); });
    };
    v->leBando = LeBando;
    v->gravaBando = GravaBando;
    v->paraFecho = [] {
        if (!FrmTeste)
            return;
        // BtnSortClick has already started the countdown when this runs, so stopping it here keeps
        // the form open. The counter is set to 3 for the next start.
        FrmTeste->TFecha->stop();
        FrmTeste->vConta = 3;
    };
    // The next unit rolls once this roll has answered and logged.
    v->rolaDeNovo = [] {
        if (!FrmTeste)
            return;
        // The zero delay lets the current BtnSortClick finish first, with its answer and log.
        // Giving FrmTeste as context drops the call if the window is destroyed, and the check
        // inside covers a window that was hidden meanwhile.
        QTimer::singleShot(0, FrmTeste, [] {
            if (!FrmTeste || FrmTeste->isHidden())
                return;
            // The last roll disabled the button, and BtnSortClick returns at once while it is
            // disabled.
            FrmTeste->BtnSort->setEnabled(true);
            FrmTeste->BtnSortClick();
        });
    };
    v->reiniciaFecho = [](int segundos) {
        if (!FrmTeste)
            return;
        // Counter, label and timer change together, so the number shown matches the seconds left:
        // 5 closes the form after five ticks.
        FrmTeste->vConta = segundos;
        FrmTeste->LbCNT->setText(QString::number(segundos));
        FrmTeste->TFecha->start();
    };
    v->morrePersonagem = [] {
        // False tells the caller that no death step is wired. True means the step was called, even
        // if it failed and the failure was reported.
        const auto &morte = ServicoAcoes().vizinhos.Morte;
        if (!morte)
            return false;
        GuardandoSessao([&] { morte(); });
        return true;
    };
    // The ally that was hit: its hit points as the damage form reads them, its values as the
    // creature engine last assembled them.
    v->aliado = [] {
        const auto &pv = Recepcao::VizinhosDano().decisao.pvAliado;
        const TCriaturaRegras &c = CriaturaRegras();
        return Recepcao::TAliadoMorte{pv ? pv() : QString(), c.dadosVida, c.atributos[2]};
    };
    v->gravaAliado = [](const QString &pv) {
        const auto &grava = Recepcao::VizinhosDano().decisao.gravaAliado;
        // False covers both a missing writer and a write that failed.
        return grava && grava(pv);
    };
    v->grade = []() -> IGradeIniciativa * { return FrmINI ? &FrmINI->grade : nullptr; };
    // Without the tracker window, 1 stands in for the row's value, and the grid and owner
    // functions return null and empty text.
    v->dadosVida = [](int linha) { return FrmINI ? Selecionado::DadosVida(FrmINI->grade, linha) : 1; };
    v->donoLinha = [](int linha) { return FrmINI ? FrmINI->grade.ChaveDono(linha) : QString(); };
    v->ordena = [] {
        if (FrmINI)
            Combate::OrdenaGrid(FrmINI->grade);
    };
    v->gravaGrade = [] {
        if (!FrmINI)
            return;
        // Starts false so that an exception before GravaINI counts as a failed save. The grid rows
        // are written first, because the save comes from what they leave behind.
        bool gravou = false;
        GuardandoSessao([&] {
            Combate::EscreveLinhas(FrmINI->grade);
            gravou = Uteis::GravaINI();
        });
        if (!gravou)
            AlertaTeste(SDesfechosTeste("Não foi possível gravar as iniciativas."));
    };
    v->informa = [](int linha) {
        if (FrmINI)
            GuardandoSessao([linha] { FrmINI->pv.Informa(linha); });
    };
    v->retornoDano = [](const Recepcao::TResultadoTeste &r) {
        if (FrmDano)
            FrmDano->RetornoTeste(r.sucesso, r.total);
    };
    return v;
}

}

void AbrirEstabilizar(const QString &orgRET, const QString &chaveLinha)
{
    // The whole request must be in place before mostrar, since showing the form makes it read the
    // title and CD. The test is set at CD 10 with bonus 0, and the memo of an earlier request is
    // cleared.
    TEstadoRolagem &er = EstadoRolagem();
    TPedidoTeste &t = er.teste;
    t.TstTit = SDesfechosTeste(Recepcao::kEstabilizar);
    t.TstCD = 10;
    t.TstBonus = 0;
    t.TstMemo.clear();
    t.TstMod = 1;
    Recepcao::LinhaTestada() = chaveLinha;
    er.OrgRET = orgRET;
    // Lowered until the form's TShowTimer has finished the set-up and raises it again.
    Sessao().FormReady = false;
    if (const auto &mostrar = VizinhosRolagem().teste.mostrar)
        mostrar();
    else
        Vizinhos::SemLigacao(SDesfechosTeste("O teste de estabilização"));
}

void LigarDesfechosDano()
{
    Recepcao::InstalaDesfechosDano(Recepcao::PassosDesfecho(), VizinhosDesfecho());
    VizinhosCombate().Estabilizar = [](const QString &chaveLinha) {
        // A key found in the tracker opens the test for the owner of that row. With no tracker or
        // no row above 0, the key itself serves as the owner, and in both cases it is kept as the
        // tested row.
        const int linha = FrmINI ? FrmINI->pv.Linha(chaveLinha) : 0;
        AbrirEstabilizar(linha > 0 ? FrmINI->grade.ChaveDono(linha) : chaveLinha, chaveLinha);
    };
}

}
