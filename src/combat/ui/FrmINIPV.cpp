// The tracker's side of the combatants' hit points and of the game commands aimed at
// them: the conditions, the questions, the board, the server and the forms behind
// TPVCombatente and TJogoMestre, the grid's edits and its caption row's colour.
#include "FrmINI.h"

#include "Alvos.h"
#include "Combate.h"
#include "Consulta.h"
#include "EfeitoRastreador.h"
#include "EstadoRolagem.h"
#include "Formulas.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

const QString kDonoPV = QStringLiteral("FrmINI");

// The grid's cells: the caption row painted in the theme's colour, and every edit the
// master confirms handed to the tracker once the cell holds it.
class TDelegadoGrade : public QStyledItemDelegate {
public:
    TDelegadoGrade(QObject *pai, std::function<void(int coluna, int linha)> editado)
        : QStyledItemDelegate(pai), m_editado(std::move(editado))
    {
    }

    void paint(QPainter *p, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        const QString cor = PVCombatente::CorLinha(Sessao().vTema, indice.row());
        if (!cor.isEmpty())
            p->fillRect(opcao.rect, QColor(cor));
        QStyledItemDelegate::paint(p, opcao, indice);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *modelo, const QModelIndex &indice) const override
    {
        QStyledItemDelegate::setModelData(editor, modelo, indice);
        if (m_editado)
            m_editado(indice.column(), indice.row());
    }

private:
    std::function<void(int, int)> m_editado;
};

// The start-up sets every form the game commands open; without one the request still
// must not hold the poll.
void SemFormulario(const QString &oQue)
{
    Sessao().vCallDano.clear();
    Vizinhos::SemLigacao(oQue);
}

}

void TFrmINI::ligaPV()
{
    TVizinhosPV &v = pv.vizinhos;
    v.SetaAcao = [this](const QString &ad, int id, const QString &dono) {
        // The condition goes to the combatant whose hit points changed, in the tracker's own
        // context: a sheet the master opened last neither takes its benefits nor saves.
        for (int l = 1; l <= grade.Combatentes(); ++l)
            if (grade.ChaveDono(l) == dono) {
                EfeitoRastreador::Condicao(ServicoAcoes(), grade, l, ad, QString::number(id));
                return;
            }
        Uteis::AppendError(QStringLiteral("TFrmINI.SetaPV - nenhuma linha de ") + dono + QStringLiteral(": condição ") +
                           QString::number(id) + QStringLiteral(" não aplicada"));
    };
    v.ListaAlvos = [] { Uteis::ListaAlvos(false); };
    v.OrdenaGrid = [this] { Combate::OrdenaGrid(grade); };
    v.Pergunta = [](const QString &chaveLinha) {
        if (!Mensagem)
            return;
        Mensagem->TagString = chaveLinha;
        Mensagem->Pergunta(PVCombatente::TextoPergunta(), QStringLiteral("Sim"), QString::fromUtf8("Não"), QString(),
                           PVCombatente::Pergunta);
    };
    v.Estabilizar = [](const QString &chaveLinha) {
        TPedidoTeste &t = EstadoRolagem().teste;
        t.TstTit = QStringLiteral("10% Chance de Estabilizar");
        t.TstCD = 10;
        Sessao().CallingFormName = kDonoPV;
        Sessao().FormReady = false;
        if (const auto &f = VizinhosCombate().Estabilizar)
            f(chaveLinha);
        else
            Vizinhos::SemLigacao(QStringLiteral("O teste de estabilização"));
    };
    v.BandoAlvos = [] { return vGrupoAlvos(); };
    v.Tabuleiro = [](const QString &texto, const QString &dono, const QString &chaveLinha) {
        const auto &q = VizinhosCombate().QuadroCanal;
        if (IQuadroCanal *b = q ? q() : nullptr; b && Sessao().vVTTAberto)
            b->SetPV(texto, dono, chaveLinha, -1);
    };
    v.PVGuardado = [](qint64 id) {
        return Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("personagem"), QStringLiteral("PV"),
                                 QString::number(id));
    };
    v.GravaPV = [](qint64 id, int h) {
        return Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("personagem"), QString::number(id),
                                 QStringLiteral("PV"), QStringList{QString::number(h)}) > 0;
    };
    v.EnviaPDJ = [](const QString &id, const QString &texto) {
        Uteis::SendCallBack(QStringLiteral("E"), QStringLiteral("PDJ"), Sessao().vID_CMP, id, texto);
    };
    v.GravaINI = [this] {
        Combate::EscreveLinhas(grade);
        Sessao().CallingFormName = kDonoPV;
        return Uteis::GravaINI();
    };
    v.Erro = [this](const QString &t) { erro(t); };

    turnos.vizinhos.SetaPV = [this](int linha) { SetaPV(PVCombatente::Turno, linha); };

    TVizinhosJogo &j = jogo.vizinhos;
    j.Possui = [this](const TRemetente &r, qint64 id) { return canal && canal->Possui(r, id); };
    j.OK = [](const QString &t) {
        if (Mensagem)
            Mensagem->OK(t);
    };
    j.Alerta = [](const QString &t) {
        if (Mensagem)
            Mensagem->Alerta(t);
    };
    j.BandoAlvos = [] { return vGrupoAlvos(); };
    j.Rolagens = [this](const QString &modo, const QString &tipo, bool bloqueia) {
        adiaRetorno();
        if (const auto &f = VizinhosCombate().RolagensPedido)
            f(modo, tipo, bloqueia);
        else
            SemFormulario(QStringLiteral("O formulário de rolagens"));
    };
    j.Teste = [this](const TTesteJogo &t, const TEfeitoPendente *e, bool bloqueia) {
        adiaRetorno();
        TPedidoTeste &p = EstadoRolagem().teste;
        p.TstTit = t.nome;
        p.TstCD = t.valor;
        p.TstMemo = t.descricao;
        if (const auto &f = VizinhosCombate().Teste)
            f(t, e, bloqueia);
        else
            SemFormulario(QStringLiteral("O formulário de testes"));
    };
    j.Dano = [this](bool arma) {
        adiaRetorno();
        if (const auto &f = VizinhosCombate().Dano)
            f(arma);
        else
            SemFormulario(QStringLiteral("O formulário de dano"));
    };
    j.SeparaEnvia = [this](const TEfeitoPendente &e) {
        if (const auto &f = VizinhosCombate().SeparaEnvia)
            f(e);
        else
            EfeitoRastreador::Aplica(ServicoAcoes(), grade, e);
    };
    // A combatant the effects service kills moves down the turn order here.
    ServicoAcoes().vizinhos.OrdenaGrid = [] {
        if (FrmINI)
            Combate::OrdenaGrid(FrmINI->grade);
    };
    ServicoAcoes().vizinhos.EfeitoNoRastreador = [](const QString &dono) {
        if (FrmINI)
            FrmINI->EfeitoMudou(dono);
    };
    j.NomePericia = [](int id) {
        return Uteis::LookupName(QStringLiteral("dados"), QStringLiteral("pericias"), QStringLiteral("PERICIA"),
                                 QString::number(id));
    };
    j.ValorVariavel = [](const QString &formula, int idClasse) { return Uteis::ValorVariavel(formula, 2, idClasse, 0); };
    j.Seleciona = [this](int linha) {
        const int coluna = Grid->currentIndex().isValid() ? Grid->currentIndex().column() : ColunaGrade::Nome;
        Grid->setCurrentIndex(grade.index(linha, coluna));
        grade.SetSelecionada(linha);
        GridClick(false);
    };
    j.ListaAlvos = [] { Uteis::ListaAlvos(false); };

    Grid->setItemDelegate(new TDelegadoGrade(Grid, [this](int coluna, int linha) { GridEditingDone(coluna, linha); }));

    TRespostas &r = Respostas();
    // The row key travels with question 203: a re-sort before the answer heals the one asked about.
    r.Registrar(PVCombatente::Pergunta, 1, kDonoPV, [](const TContextoResposta &c) {
        if (FrmINI)
            FrmINI->pv.Responde(true, c.tagString);
    });
    r.Registrar(PVCombatente::Pergunta, 2, kDonoPV, [](const TContextoResposta &c) {
        if (FrmINI)
            FrmINI->pv.Responde(false, c.tagString);
    });
}

void TFrmINI::SetaPV(int tp, int linha)
{
    pv.SetaPV(tp, linha);
    // The detail page of the row shows the hit points just set.
    AtualizaBloco();
}

void TFrmINI::GridEditingDone(int coluna, int linha)
{
    pv.EditingDone(coluna, linha, emCurso());
}
