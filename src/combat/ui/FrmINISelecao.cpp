// The tracker form's selected combatant: the stat block under the grid, the grid's cell
// clicks (side question, "Listar" mark, re-sort, board centring) and the people list.
#include "FrmINI.h"

#include "BlocoCombatente.h"
#include "Pagina.h"
#include "ColunasGrade.h"
#include "Combate.h"
#include "Mensagem.h"
#include "PaginaLeitura.h"
#include "SelecaoGrade.h"
#include "Sessao.h"
#include "Tags.h"
#include "Trace.h"
#include "VizinhosCombate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

namespace {

const QString kDonoSelecao = QStringLiteral("FrmINI");

void traceSelecao(const char *passo)
{
    Uteis::Trace(QStringLiteral("TFrmINI.") + QLatin1String(passo));
}

}

void TFrmINI::criaBloco()
{
    auto *v = new QVBoxLayout(LayResumo);
    v->setContentsMargins(0, 2, 0, 0);
    v->setSpacing(2);
    auto *topo = new QHBoxLayout;
    ChkImgs = new QCheckBox(QStringLiteral("Ver Imagens"), LayResumo);
    ChkImgs->setObjectName(QStringLiteral("ChkImgs"));
    ChkImgs->setChecked(true);
    topo->addWidget(ChkImgs);
    topo->addWidget(ChkNewInst);
    topo->addStretch(1);
    v->addLayout(topo);
    LayLua = new QWidget(LayResumo);
    LayLua->setObjectName(QStringLiteral("LayLua"));
    auto *lua = new QHBoxLayout(LayLua);
    lua->setContentsMargins(4, 0, 4, 0);
    ImgLuas = new QLabel(LayLua);
    ImgLuas->setObjectName(QStringLiteral("ImgLuas"));
    ImgLuas->setFixedSize(48, 48);
    LbLua = new QLabel(LayLua);
    LbLua->setObjectName(QStringLiteral("LbLua"));
    LbLua->setWordWrap(true);
    lua->addWidget(ImgLuas);
    lua->addWidget(LbLua, 1);
    LayLua->hide();
    v->addWidget(LayLua);
    WBMonstro = new TPaginaLeitura(LayResumo);
    WBMonstro->setObjectName(QStringLiteral("WBMonstro"));
    v->addWidget(WBMonstro, 1);
    connect(ChkImgs, &QCheckBox::toggled, this, [this] { ChkImgsChange(); });
    connect(Grid, &QTableView::clicked, this, [this](const QModelIndex &i) { GridCellClick(i.column(), i.row()); });

    // The notes panel places these; they are filled once, when it first opens.
    GridNPCs = new QTableWidget(0, 2, LayLogs);
    GridNPCs->setObjectName(QStringLiteral("GridNPCs"));
    GridNPCs->setHorizontalHeaderLabels({QStringLiteral("NOME"), QStringLiteral("CARGO / LOCAL")});
    GridNPCs->verticalHeader()->hide();
    GridNPCs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridNPCs->hide();
    for (auto [cmb, nome] : {std::pair{&CmbSendTo, "CmbSendTo"}, {&CmbImgs, "CmbImgs"}, {&CmbControl, "CmbControl"}}) {
        *cmb = new QComboBox(LayLogs);
        (*cmb)->setObjectName(QLatin1String(nome));
        (*cmb)->hide();
    }
}

void TFrmINI::layoutBloco()
{
    const int alturaGrade = std::max(int(std::lround(LayGeral->height() / 2.0)) - 45, 60);
    Grid->setFixedHeight(alturaGrade);
    LayResumo->setFixedHeight(std::max(LayGeral->height() - alturaGrade - 20, 120));
}

void TFrmINI::MostraClima(const QString &html, int faseLua, const QString &linhaLua)
{
    traceSelecao("MostraClima");
    LayLua->show();
    const QPixmap lua(QStringLiteral(":/luas/lua_%1.png").arg(std::clamp(faseLua, 0, 29), 2, 10, QLatin1Char('0')));
    ImgLuas->setPixmap(lua.scaled(ImgLuas->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    LbLua->setText(linhaLua);
    WBMonstro->MostrarTexto(html);
    // The page takes the grid's place.
    for (QWidget *w : {LayGridPDM, static_cast<QWidget *>(Grid), static_cast<QWidget *>(BtnDelAli), pBando})
        w->hide();
    LayResumo->setFixedHeight(std::max(LayGeral->height() - 20, 120));
    LayResumo->show();
    vChaveBloco.clear();
}

void TFrmINI::GridClick(bool ver)
{
    traceSelecao("GridClick");
    Sessao().CallingFormName = kDonoSelecao;
    if (ver) {
        LayGridPDM->hide();
        BtnDelAli->hide();
        pBando->hide();
        LayResumo->show();
        layoutBloco();
    }
    // A stat block rebuilt by its timer inside this selection's server calls would fill the
    // current combatant with the previous row's numbers before the target list is compared
    // with them.
    const QScopedValueRollback<bool> selecionando(vSelecionando, true);
    const int linha = grade.CurrentRow();
    const bool valida = linha >= 1 && linha <= grade.Combatentes();
    const QString tp = valida ? grade.Cell(ColunaGrade::TP, linha) : QString();
    // A character's sheet may open in a second copy of the program; an ally's never does.
    ChkNewInst->setVisible(tp == QLatin1String("PDJ") || tp == QLatin1String("PDM"));
    if (BtnFicha)
        BtnFicha->setEnabled(true);
    if (valida)
        EdtTur->setText(Uteis::GetTag(grade.Cell(ColunaGrade::CNT, linha), QStringLiteral("TUR")));
    const auto pagina = Bloco::Seleciona(grade, valida ? linha : 0, ChkImgs->isChecked());
    if (pagina)
        WBMonstro->MostrarTexto(pagina->html, pagina->imagens);
    vChaveBloco = valida ? SelecaoGrade::ChaveLinha(grade, linha) : QString();
    traceSelecao("GridClick_End");
}

void TFrmINI::AtualizaBloco()
{
    const int linha = linhaBloco();
    if (linha < 1 || linha > grade.Combatentes() || LayResumo->isHidden())
        return;
    // Another page is being built, or a selection read, while a server call waits: this one
    // comes after it.
    if (Uteis::PaginaEmConstrucao() || vSelecionando)
        return TBloco->start(50);
    traceSelecao("AtualizaBloco");
    const TPaginaBloco p = Bloco::Pagina(grade, linha, ChkImgs->isChecked());
    WBMonstro->MostrarTexto(p.html, p.imagens);
}

void TFrmINI::EfeitoMudou(const QString &dono)
{
    if (!vDonosEfeito.contains(dono))
        vDonosEfeito << dono;
    TEfeitos->start(0);
}

void TFrmINI::AtualizaEfeitos()
{
    // A page under construction, or a selection, waits on a server call: this comes after it.
    if (Uteis::PaginaEmConstrucao() || vSelecionando)
        return TEfeitos->start(50);
    const QStringList donos = std::exchange(vDonosEfeito, {});
    traceSelecao("AtualizaEfeitos");
    bool mostrado = false;
    for (const QString &dono : donos)
        for (int l = 1; l <= grade.Combatentes(); ++l)
            if (grade.ChaveDono(l) == dono) {
                Bloco::AtualizaAlvoDaLinha(grade, l);
                mostrado = mostrado || l == linhaBloco();
            }
    if (mostrado)
        AtualizaBloco();
}

void TFrmINI::GridCellClick(int coluna, int linha)
{
    traceSelecao("GridCellClick");
    Sessao().CallingFormName = kDonoSelecao;
    const auto &cols = Grade::Colunas();
    const QString nome = coluna >= 0 && coluna < cols.size() ? cols[coluna].componente : QString();
    const bool combatente = linha >= 1 && linha <= grade.Combatentes();
    if (nome == QLatin1String("ScAliado") && combatente && Mensagem) {
        // The key, not the row number, goes with the question: a re-sort before the
        // answer still switches the combatant asked about.
        const auto q = SelecaoGrade::PerguntaLado(grade, linha);
        Mensagem->TagString = q.chave;
        Mensagem->Pergunta(q.texto, QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 205);
    }
    if (nome == QLatin1String("ScLst") && combatente) {
        const QString aviso = SelecaoGrade::AlternaListar(grade, linha);
        if (!aviso.isEmpty() && Mensagem)
            Mensagem->Alerta(aviso);
    }
    if (nome == QLatin1String("ScINI") && linha == 0)
        Combate::OrdenaGrid(grade);
    if (combatente && VizinhosCombate().Quadro) {
        if (IQuadroVTT *q = VizinhosCombate().Quadro(); q && q->Carregado())
            q->Posiciona(QString(), grade.Cell(ColunaGrade::IniRow, linha), -1);
    }
    // A second click on the combatant shown does not build its page again; a page built
    // while the panel was hidden (the channel selected the row) is built anew with it.
    const bool mostrado = combatente && SelecaoGrade::ChaveLinha(grade, linha) == vChaveBloco && !LayResumo->isHidden();
    if (linha >= 0 && !mostrado) {
        grade.SetSelecionada(linha);
        GridClick(true);
    }
    traceSelecao("GridCellClick_End");
}

void TFrmINI::MudaLado(const QString &chave)
{
    traceSelecao("MudaLado");
    SelecaoGrade::MudaLado(grade, chave);
    traceSelecao("MudaLado_End");
}

void TFrmINI::ListarNPCs()
{
    traceSelecao("ListarNPCs");
    const TPessoas p = SelecaoGrade::ListarNPCs();
    GridNPCs->setRowCount(int(p.npcs.size()));
    for (int i = 0; i < p.npcs.size(); ++i) {
        GridNPCs->setItem(i, 0, new QTableWidgetItem(p.npcs[i].first));
        GridNPCs->setItem(i, 1, new QTableWidgetItem(p.npcs[i].second));
    }
    preencheJogadores(p);
    traceSelecao("ListarNPCs_End");
}
