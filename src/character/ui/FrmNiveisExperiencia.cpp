// The advancement page's experience and level (the XP log, the level and its adjustment, the
// simulated hit dice) and its save.

#include "FrmNiveis.h"
#include "NiveisComum.h"

#include "Aparencia.h"
#include "Campanha.h"
#include "Campos.h"
#include "EstadoPersonagem.h"
#include "Experiencia.h"
#include "Guia.h"
#include "GuiaPersonagem.h"
#include "Montagem.h"
#include "PaginaNiveis.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

// --- Experience and level.

void TFrmNiveis::Niveis(int total)
{
    // A blank or non-numeric adjustment reads as 0 through toInt, so the level then follows from
    // the experience alone.
    const NivelXP::TNiveis n = NivelXP::DoTotal(total, EdtAjuste->text().trimmed().toInt());
    EdtNV->setText(QString::number(n.nivel));
    EdtNEP->setText(QString::number(n.nep));
    // The levels the new experience reached can be chosen at once, before any save.
    const QStringList itens = PaginaNiveis::ItensNiveis(std::max(n.nivel, LinhasNivel()));
    // The combo is trimmed and extended in place, with its signals blocked, so the chosen level
    // survives the refresh.
    const QSignalBlocker b(CmbNiveis);
    // Removal goes from the end and stops at the selected item. With 7 items, index 4 selected and
    // 3 wanted, it stops at 5 items, since dropping the fifth would change the selection. With
    // nothing selected the index is -1 and the list shrinks fully.
    while (CmbNiveis->count() > itens.size() && CmbNiveis->count() > CmbNiveis->currentIndex() + 1)
        CmbNiveis->removeItem(CmbNiveis->count() - 1);
    for (int i = CmbNiveis->count(); i < itens.size(); ++i)
        CmbNiveis->addItem(itens[i]);
}

void TFrmNiveis::EdtXPChange()
{
    if (!Pronto())
        return;
    NiveisUi::TTraco t("EdtXPChange");
    Niveis(EdtXP->text().trimmed().toInt());
}

// Redraws the next threshold and the progress bar from the text of the XP field. Text without a
// digit leaves both as they were.
void TFrmNiveis::Progresso()
{
    const QString texto = EdtXP->text();
    if (!std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); }))
        return;
    int total = 0;
    NiveisUi::Inteiro(texto, &total);
    const NivelXP::TLimiares l = NivelXP::Limiares(total);
    {
        const QSignalBlocker b(EdtProx);
        EdtProx->setText(NivelXP::TextoProximo(l));
    }
    // The bar is a share of RndTotal's current width, rounded to a whole pixel: a width of 200 and
    // a fraction of 0.25 give 50. It has to be computed again whenever that width changes.
    RndProg->setFixedWidth(int(std::lround(RndTotal->width() * NivelXP::Fracao(total, l))));
    RndProg->setFixedHeight(RndTotal->height());
}

// Opens the XP log panel. vMontando is both tested and set here, so a second click during the
// filling does nothing, and handlers that test the flag ignore the cells being created.
void TFrmNiveis::EdtXPClick()
{
    TSessao &s = Sessao();
    if (s.vMontando)
        return;
    NiveisUi::TTraco t("EdtXPClick");
    s.vMontando = true;
    const QString idPer = s.vID_PER;
    // In a campaign the log sits in the Conf document, keyed by the character; outside one it is
    // in the sheet's own Niveis section. BtnAddXPClick chooses by the same test, and the two must
    // agree.
    const bool campanha = Guia::NaCampanha(s.vID_CMP);
    const QString log = campanha ? Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), QStringLiteral("XPs"), idPer)
                                 : Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Niveis"),
                                                   QStringLiteral("XPs"));
    // The rows shown are those Semeado returns, not the raw log. BtnAddXPClick rebuilds the log
    // from the grid, so what is listed here is what the next addition stores.
    const QList<TEntradaXP> entradas = LogXP::Semeado(LogXP::Decodifica(log), EdtXP->text(), Campanha().vInicio);
    // Cutting down to one row discards the entries of an earlier opening. Row 0 holds the titles,
    // which is why reading the grid back starts at row 1.
    GridXP->setRowCount(1);
    GridXP->setItem(0, 0, new QTableWidgetItem(QStringLiteral("XP")));
    GridXP->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Data")));
    GridXP->setItem(0, 2, new QTableWidgetItem(QStringLiteral("Origem")));
    for (const TEntradaXP &e : entradas) {
        const int r = GridXP->rowCount();
        GridXP->setRowCount(r + 1);
        GridXP->setItem(r, 0, new QTableWidgetItem(e.quantia));
        GridXP->setItem(r, 1, new QTableWidgetItem(e.data));
        GridXP->setItem(r, 2, new QTableWidgetItem(LogXP::NomeTipo(e.tipo)));
    }
    PersonagemUi::CabecalhoGrade(GridXP);
    // A sixth of the page stays free on each side, so a page 600 wide gives a panel 400 wide, with
    // 20 pixels between it and the bars above and below.
    PXP->setGeometry(rect().adjusted(width() / 6, LayGuia->height() + 20, -width() / 6, -Layout34->height() - 20));
    PXP->raise();
    PXP->show();
    s.vMontando = false;
}

// Appends one adjustment, then rebuilds the whole log and its total from the grid rows. It depends
// on EdtXPClick having filled the grid: an entry not listed there would be missing from the stored
// log.
void TFrmNiveis::BtnAddXPClick()
{
    if (!Pronto())
        return;
    NiveisUi::TTraco t("BtnAddXPClick");
    const std::optional<int> quantia = LogXP::QuantiaValida(EdtXPAdd->text());
    if (!quantia) {
        // Said beside the field, which keeps what was typed.
        Campos::Marcar(EdtXPAdd, QStringLiteral("Digite um número de XP diferente de 0 (negativo para remover)."));
        return;
    }
    Campos::Limpar(EdtXPAdd);
    TSessao &s = Sessao();
    TLigacoesNiveis &l = Ligacoes();
    const int r = GridXP->rowCount();
    GridXP->setRowCount(r + 1);
    GridXP->setItem(r, 0, new QTableWidgetItem(EdtXPAdd->text()));
    GridXP->setItem(r, 1, new QTableWidgetItem(l.Hoje ? l.Hoje() : QString()));
    GridXP->setItem(r, 2, new QTableWidgetItem(QStringLiteral("Ajuste")));
    const bool campanha = Guia::NaCampanha(s.vID_CMP);
    // Only a player's own change inside a campaign is reported to the campaign log; the master's
    // is not.
    if (campanha && !s.vMestre && l.LogCampaign)
        l.LogCampaign(s.vID_CMP, s.vUsuario, EstadoPersonagem().PerNome,
                      QStringLiteral("Adicionou como Ajuste ") + QString::number(*quantia) + QStringLiteral(" de XP"));
    QList<TEntradaXP> entradas;
    for (int i = 1; i < GridXP->rowCount(); ++i) {
        // The grid's order is amount, date, origin, while the entry takes amount, type, date,
        // hence columns 0, 2, 1. A missing cell reads as empty text.
        const auto cel = [&](int c) { return GridXP->item(i, c) ? GridXP->item(i, c)->text() : QString(); };
        entradas << TEntradaXP{cel(0), LogXP::TipoDoNome(cel(2)), cel(1)};
    }
    const QString log = LogXP::Codifica(entradas);
    const QString total = QString::number(LogXP::Total(entradas));
    if (campanha) {
        // Only this character's two keys change: the copy is loaded again just before,
        // and the saver sends what this copy changed.
        if (l.LerConf)
            l.LerConf();
        Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("XPs"), s.vID_PER, log);
        Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("XPTotal"), s.vID_PER, total);
        if (l.GravaConf && !l.GravaConf() && l.Erro)
            l.Erro(QStringLiteral("Não foi possível gravar o XP na campanha. Tente novamente."));
    }
    // The sheet receives the total and the log in a campaign too, so both documents are given the
    // same values.
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Niveis"), QStringLiteral("XP"), total);
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Niveis"), QStringLiteral("XPs"), log);
    EdtXPAdd->clear();
    EdtXP->setText(total);
    Niveis(total.toInt());
    Progresso();
    Desabilita();
}

void TFrmNiveis::BtnFxXPClick()
{
    PXP->hide();
}

void TFrmNiveis::BtnInfPenClick()
{
    NiveisUi::TTraco t("BtnInfPenClick");
    TLigacoesNiveis &l = Ligacoes();
    if (l.Alerta)
        l.Alerta(QStringLiteral("A critério do Mestre seu personagem pode ser penalizado em") +
                 Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Niveis"),
                                 QStringLiteral("Penalidade")) +
                 QStringLiteral("% do XP"));
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    Descricoes::Ler(this, QStringLiteral("109"), QStringLiteral("Multiclasse"), Descricoes::Classes);
}

// The level on screen is not recomputed here. The new adjustment counts when Niveis next runs or
// when Salvar collects the field.
void TFrmNiveis::EdtAjusteChange()
{
    if (!Pronto())
        return;
    NiveisUi::TTraco t("EdtAjusteChange");
    if (Ligacoes().Alerta)
        Ligacoes().Alerta(QStringLiteral("Salve e Reabra o Personagem!"));
    Desabilita();
}

void TFrmNiveis::CmbDvTmpChange()
{
    TSessao &s = Sessao();
    if (!Pronto() || s.vMontando)
        return;
    NiveisUi::TTraco t("CmbDvTmpChange");
    const QString secao = QStringLiteral("Niveis");
    int nivel = 1;
    NiveisUi::Inteiro(Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), secao, QString::fromUtf8("Nível"), QStringLiteral("1")),
            &nivel);
    int n = 0;
    // Only a selected item whose text is a number other than 0 turns the simulation on. At level
    // 5, choosing 2 stores True and 7; choosing 0 stores False and 5.
    const bool escolhido = CmbDvTmp->currentIndex() >= 0 && NiveisUi::Inteiro(CmbDvTmp->currentText(), &n);
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), secao, QStringLiteral("TemSimulado"),
                    escolhido && n != 0 ? QStringLiteral("True") : QStringLiteral("False"));
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), secao, QStringLiteral("Simulado"), QString::number(nivel + n));
    TLigacoesNiveis &l = Ligacoes();
    // An unset GravaFicha passes as success. A failed one returns before FormReady is cleared, so
    // the page stays open to further edits.
    if (l.GravaFicha && !l.GravaFicha()) {
        if (l.Erro)
            l.Erro(QString::fromUtf8(Salvamento::Falha));
        return;
    }
    s.FormReady = false;
    if (l.MostraCamPer)
        l.MostraCamPer();
}

// --- Saving.

TContextoSalvar TFrmNiveis::Contexto() const
{
    // Salvar and AtrPerm hand this same context to Salvamento, so a value the save rules need from
    // the session or the character is added here once.
    const TSessao &s = Sessao();
    const TEstadoPersonagem &e = EstadoPersonagem();
    TContextoSalvar c;
    c.mestre = s.vMestre;
    c.idCmp = s.vID_CMP;
    c.idPer = s.vID_PER;
    c.usuario = s.vUsuario;
    c.personagem = e.PerNome;
    c.resumo = Uteis::GetTag(e.registroPersonagem, QStringLiteral("RESUMO"));
    c.nomeRaca = e.nomeRaca;
    c.classes = PersonagemRegras().niveisClasse;
    // This is the adjustment held in the character state. The one typed on the page travels apart,
    // in TPaginaSalvar, and the two can differ until a save.
    c.ajusteAtual = e.ajusteNivel;
    c.simulacaoAtiva = e.simulacaoAtiva;
    c.nivelSimulado = e.nivelSimulado;
    c.remontagemPendente = s.vAbrirNiveis;
    c.logConfirmado = e.logConfirmado;
    return c;
}

TServicosSalvar TFrmNiveis::Servicos()
{
    TLigacoesNiveis &l = Ligacoes();
    TServicosSalvar s;
    // The pointer refers to the live sheet store, not a copy, and the struct does not own it.
    s.ficha = &Uteis::Store(Uteis::Doc::Ficha);
    s.ServerSave = l.ServerSave;
    s.SetaAcao = l.SetaAcao;
    s.LimpaDetalhe = l.LimpaDetalhe;
    s.GravaFicha = l.GravaFicha;
    s.LogCampaign = l.LogCampaign;
    s.Montar = l.Montar;
    return s;
}

// Collects the page, runs the save and writes the result back to the fields. BtnSalvar is enabled
// again only when the save is refused or fails; after a success it stays disabled.
TResultadoSalvar TFrmNiveis::Salvar()
{
    NiveisUi::TTraco t("Salvar");
    TPaginaSalvar p;
    p.xp = EdtXP->text();
    p.nv = EdtNV->text();
    p.nep = EdtNEP->text();
    p.ajuste = EdtAjuste->text();
    for (int i = 0; i < 6; ++i) {
        p.iniciais[i] = EdtIni[i]->text();
        p.permanentes[i] = EdtOut[i]->text();
        p.permNivel[i] = EdtNiv[i]->text();
    }
    p.niveis = NiveisUi::Le(GridCLA);
    p.pericias = EstadoPersonagem().pericias;
    p.talentos = NiveisUi::Le(GridTAL);
    p.resetTalentos = BtnResetTal->property("tag").toInt() == 1;
    // The title row is not a level, and the floor of 0 covers a grid with no rows at all.
    p.linhasNivel = std::max(0, GridCLA->rowCount() - 1);
    p.compraPontos = Campanha().vAtrPDJ == QString::fromUtf8(Montagem::CompraPontos);
    if (p.compraPontos) {
        NiveisUi::Inteiro(EdtSunAtr->text(), &p.pontosGastos);
        p.pontosPermitidos = Campanha().vAtrPDJVlr;
    }
    BtnSalvar->setEnabled(false);
    // Clears m_salvando on every way out, an exception included. The explicit reset after the call
    // ends the saving state before the messages and the reassembly below run.
    struct TSalvando {
        bool &b;
        ~TSalvando() { b = false; }
    } salvando{m_salvando};
    m_salvando = true;
    const TResultadoSalvar r = Salvamento::Salvar(p, Contexto(), Servicos());
    m_salvando = false;
    TLigacoesNiveis &l = Ligacoes();
    // This outcome returns before the result is copied to the fields, so they keep what was typed,
    // and the simulated hit dice list opens for the user to settle it.
    if (r.estado == TResultadoSalvar::Simulacao) {
        BtnSalvar->setEnabled(true);
        if (l.Erro)
            l.Erro(r.erro);
        CmbDvTmp->setFocus();
        CmbDvTmp->showPopup();
        return r;
    }
    if (!r.aviso.isEmpty() && l.Erro)
        l.Erro(r.aviso);
    {
        // With signals blocked, EdtXPChange does not recompute the level; the level and the next
        // threshold come from the result just below.
        const QSignalBlocker b1(EdtXP);
        EdtXP->setText(r.xp);
    }
    EdtNV->setText(r.nv);
    EdtNEP->setText(r.nep);
    EdtXPAdd->clear();
    if (r.estado == TResultadoSalvar::Falhou) {
        BtnSalvar->setEnabled(true);
        if (l.Erro)
            l.Erro(r.erro);
        return r;
    }
    if (r.remontar) {
        Sessao().FormReady = false;
        if (l.Montar)
            l.Montar();
    }
    return r;
}

// Salvar has already called Montar when the result asks for a reassembly, so it is called here
// only in the other case and never twice.
void TFrmNiveis::BtnSalvarClick()
{
    NiveisUi::TTraco t("BtnSalvarClick");
    const TResultadoSalvar r = Salvar();
    if (r.estado != TResultadoSalvar::Salvo)
        return;
    // The reassembly starts only now, after the save has returned.
    if (!r.remontar && Ligacoes().Montar)
        Ligacoes().Montar();
    Habilita();
    // Comes after Habilita so that the button ends disabled whatever state Habilita leaves it in.
    BtnSalvar->setEnabled(false);
    EstadoPersonagem().fichaAlterada = true;
}

void TFrmNiveis::BtnCancelClick()
{
    NiveisUi::TTraco t("BtnCancelClick");
    if (Ligacoes().Montar)
        Ligacoes().Montar();
    Habilita();
    BtnSalvar->setEnabled(false);
}

// Passes the permanent and per-level values of the six attributes in the page's order, index 0 to
// 5; salva goes through unchanged.
void TFrmNiveis::AtrPerm(bool salva)
{
    QStringList perm, niv;
    for (int i = 0; i < 6; ++i) {
        perm << EdtOut[i]->text();
        niv << EdtNiv[i]->text();
    }
    Salvamento::AtrPerm(perm, niv, Contexto(), Servicos(), salva);
}
