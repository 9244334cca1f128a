// The spell view's lists and note, and the printed spellbook.

#include "FrmMagias.h"

#include "EstadoPersonagem.h"
#include "Janelas.h"
#include "LinhaItem.h"
#include "Numeros.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

namespace {

// Reuses the item already in the cell and creates one only where the cell is still empty. The
// table owns the new item, so nothing is freed here.
void escreveGrimorioUi(QTableWidget *g, int linha, int coluna, const QString &texto)
{
    if (QTableWidgetItem *it = g->item(linha, coluna))
        it->setText(texto);
    else
        g->setItem(linha, coluna, new QTableWidgetItem(texto));
}

// Empty, non-numeric, negative and overflowing text all give 0, so callers can treat anything
// below 1 as "no id". For example " 12 " gives 12, while "-3" and "abc" give 0.
qint64 numeroGrimorioUi(const QString &t)
{
    bool ok = false;
    const qint64 n = t.trimmed().toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

} // namespace

// Row 0 of the grid holds the headings, so a spell row starts at 1. The stored row counts only
// while it is still inside the grid and the Layout2 panel is showing; otherwise -1 tells the
// change handlers to do nothing.
int TFrmMagias::linhaAberta() const
{
    if (m_linhaAberta >= 1 && m_linhaAberta < GridMAG->rowCount() && Layout2->isVisibleTo(this))
        return m_linhaAberta;
    return -1;
}

bool TFrmMagias::eventFilter(QObject *obj, QEvent *event)
{
    // The note is stored when the memo loses focus. The event is still passed to the base class,
    // so the memo handles the focus change as usual.
    if (obj == MemNotas && event->type() == QEvent::FocusOut)
        MemNotasExit();
    return QWidget::eventFilter(obj, event);
}

void TFrmMagias::ChkConChange()
{
    const TSessao &s = Sessao();
    // Filling the controls from code also changes them, and without this test that would be
    // written back as if the user had made the marks.
    if (s.Crinado || !s.FormReady || m_ocupado)
        return;
    const int linha = linhaAberta();
    if (linha < 1)
        return;
    Uteis::Trace(QStringLiteral("TFrmMagias.ChkConChange"));
    // The row itself supplies the mark: column 0 is the spell id, column 6 the class id and column
    // 7 a number that falls back to 0.
    const Magias::TLinhaMarcada r{numeroGrimorioUi(PaginaPersonagem::Celula(GridMAG, linha, 0)),
                                  numeroGrimorioUi(PaginaPersonagem::Celula(GridMAG, linha, 6)),
                                  Uteis::InteiroOu(PaginaPersonagem::Celula(GridMAG, linha, 7), 0)};
    if (r.id < 1)
        return;
    // All three marks are written again whichever control changed. Each list in m_listas is
    // updated together with its grid cell, so columns 1, 2 and 3 keep showing what the lists hold.
    Magias::MarcaConhecida(m_listas.conhecidas, r.id, ChkCon->isChecked());
    escreveGrimorioUi(GridMAG, linha, 1, ChkCon->isChecked() ? QStringLiteral("X") : QString());
    Magias::MarcaFavorita(m_listas.favoritas, r, chkFAV->isChecked());
    escreveGrimorioUi(GridMAG, linha, 3, chkFAV->isChecked() ? QStringLiteral("X") : QString());
    Magias::MarcaPreparada(m_listas.preparadas, r, EdtPrep->text());
    escreveGrimorioUi(GridMAG, linha, 2, EdtPrep->text());
    ChkAdicional->setEnabled(Magias::AdicionalHabilitado(ChkAdicional->isChecked(), ChkCon->isChecked()));
    Uteis::Trace(QStringLiteral("TFrmMagias.ChkConChange_End"));
}

void TFrmMagias::ChkAdicionalChange()
{
    const int linha = linhaAberta();
    if (linha < 1)
        return;
    Uteis::Trace(QStringLiteral("TFrmMagias.ChkAdicionalChange"));
    const qint64 id = numeroGrimorioUi(PaginaPersonagem::Celula(GridMAG, linha, 0));
    if (id < 1)
        return;
    const QString nome = PaginaPersonagem::Celula(GridMAG, linha, 4);
    const int circulo = Magias::CirculoGrimorio(PaginaPersonagem::Celula(GridMAG, linha, 5));
    const bool marcada = ChkAdicional->isChecked();
    // The result carries the text for column 1, the caption for the check box and whether the cost
    // question is due.
    const Magias::TMudancaGrimorio m = Magias::MarcaGrimorio(m_listas, id, marcada);
    const TSessao &s = Sessao();
    const qint64 per = numeroGrimorioUi(s.vID_PER);
    TLigacoesMagias &l = Ligacoes();
    // The page goes on; the answer, whenever it comes, writes the row of this spell. Only a
    // character's own lists (sheet or shape) have a ledger to pay from.
    if (m.pergunta && per > 0 && Magias::LeFicha(Contexto()) && l.PerguntaTag)
        l.PerguntaTag(Magias::TextoPerguntaGrimorio(nome, circulo), Magias::PerguntaCustoGrimorio, circulo,
                      Magias::TagGrimorio({per, numeroGrimorioUi(s.vID_CMP), id, circulo, nome}));
    // This runs without waiting for the answer to the question: the mark stands at once, and
    // LancaCustoGrimorio only adds the cost to the items.
    escreveGrimorioUi(GridMAG, linha, 1, m.colunaConhecida);
    ChkAdicional->setText(m.legenda);
    ChkCon->setEnabled(Magias::ConhecidaHabilitada(marcada, ChkCon->isChecked()));
    Uteis::Trace(QStringLiteral("TFrmMagias.ChkAdicionalChange_End"));
}

void TFrmMagias::LancaCustoGrimorio(const QString &tagString, int tag)
{
    Uteis::Trace(QStringLiteral("TFrmMagias.CustoGrimorio"));
    // Character, campaign, spell name and circle come from the tag built when the question was
    // asked, not from the page, which may show another spell by now. A tag that yields no request
    // ends the call without a message.
    const auto p = Magias::LeTagGrimorio(tagString, tag);
    TLigacoesMagias &l = Ligacoes();
    if (!p)
        return;
    TLinhaItem linha = LinhaItem::CustoEscrever(p->personagem, p->campanha, p->nome, p->circulo);
    bool gravou = false;
    // An unset hook, a result of 0 or less and a thrown standard exception all count as not
    // written, so they share one error path.
    try {
        gravou = l.GravaLinhaItem && l.GravaLinhaItem(linha) > 0;
    } catch (const std::exception &) {
        gravou = false;
    }
    if (!gravou) {
        const QString motivo = Uteis::FalhaGravacao();
        if (l.Erro)
            l.Erro(QStringLiteral("O custo de escrever ") + p->nome + QStringLiteral(" no Grimório não foi lançado nos itens.") +
                   (motivo.isEmpty() ? QString() : QStringLiteral("\n") + motivo));
        return;
    }
    // The amount shown is the page count for the circle times 100: 3 pages would read 300 PO.
    if (l.Alerta)
        l.Alerta(QStringLiteral("Custo de escrever ") + p->nome + QStringLiteral(" lançado nos itens: ") +
                 QString::number(Magias::PaginasGrimorio(p->circulo) * 100) + QStringLiteral(" PO."));
}

void TFrmMagias::MemNotasExit()
{
    const QString texto = MemNotas->toPlainText();
    // An emptied memo keeps the stored note; an unchanged one has nothing to write.
    if (texto.trimmed().isEmpty() || texto == m_notaLida || !m_aberta.registro)
        return;
    Uteis::Trace(QStringLiteral("TFrmMagias.MemNotasExit"));
    const TSessao &s = Sessao();
    TLigacoesMagias &l = Ligacoes();
    // The stored record's id and spell go with the new text, while user, character and campaign
    // come from the session; a session id that is not a number becomes 0.
    const Magias::TNotaMagia n{m_aberta.registro->id, numeroGrimorioUi(s.vID_PER), numeroGrimorioUi(s.vID_USU),
                               numeroGrimorioUi(s.vID_CMP), m_aberta.registro->magia, texto};
    if (l.GravaNota && l.GravaNota(n)) {
        // The remembered text moves only after a successful write. After a failure it still
        // differs from the memo, so the next loss of focus tries again.
        m_notaLida = texto;
        return;
    }
    const QString motivo = Uteis::FalhaGravacao();
    if (l.Erro)
        l.Erro(QStringLiteral("A nota da magia não foi gravada.") + (motivo.isEmpty() ? QString() : QStringLiteral("\n") + motivo));
}

// --- The printed spellbook.

void TFrmMagias::Imprimir()
{
    Uteis::Trace(QStringLiteral("TFrmMagias.Imprimir"));
    TLigacoesMagias &l = Ligacoes();
    // Refuses a second run while one is active, and a grid with only its heading row or with
    // nothing in column 9 of its first spell row.
    if (m_impressao.ativa || CmbClasse->currentIndex() < 0 || GridMAG->rowCount() < 2 ||
        PaginaPersonagem::Celula(GridMAG, 1, 9).isEmpty())
        return;
    if (!l.AbreWeb || !l.AddPage) {
        // The program's start-up always sets both: only a form built alone lacks them.
        Vizinhos::SemLigacao(QStringLiteral("O visualizador de páginas"));
        return;
    }
    TSessao &s = Sessao();
    TImpressao &p = m_impressao;
    // Clears the counters and texts of the previous run before the rows are copied in.
    p = TImpressao{};
    // What is printed is the list as it stood when asked, whatever the page shows meanwhile.
    for (int r = 1; r < GridMAG->rowCount(); ++r) {
        QStringList linha;
        for (int c = 0; c < GridMAG->columnCount(); ++c)
            linha << PaginaPersonagem::Celula(GridMAG, r, c);
        p.linhas << linha;
    }
    p.titulo = Magias::TituloGrimorio(CmbClasse->currentIndex(), CmbClasse->currentText(), CmbCIR->currentIndex());
    p.personagem = EstadoPersonagem().PerNome;
    for (int c = 0; c < 10; ++c) {
        p.conhecidas[c] = PaginaPersonagem::Celula(Grid, 0, c);
        p.diarias[c] = PaginaPersonagem::Celula(Grid, 1, c);
    }
    // TPrintTimer hands over a page only when its last block is filled, so this count must come
    // out in whole pages or the final rows would never be shown.
    p.blocos = Magias::BlocosGrimorio(int(p.linhas.size()));
    p.texto = Magias::ModeloGrimorio();
    p.ativa = true;
    lblStatus->setText(QStringLiteral("Gerando Impressão"));
    MostraAguarde();
    // Stays set until TPrintTimer has gone past the last block and clears it.
    s.vMontando = true;
    l.AbreWeb();
    // Each tick fills one block and starts the timer again, so the window can respond between
    // blocks.
    TPrint->start();
}

Magias::TBlocoGrimorio TFrmMagias::blocoImpresso(const QStringList &linha)
{
    const qint64 id = numeroGrimorioUi(linha.value(0));
    const Magias::TMagia m = Magias::LeMagia(id).value_or(Magias::TMagia{});
    const qint64 classe = numeroGrimorioUi(linha.value(6));
    // The class record is read again only when the row's class differs from the one held, so
    // neighbouring rows of one class share a single read.
    if (classe > 0 && classe != classeAtual) {
        classeAtual = classe;
        registroClasse = Magias::LeClasse(classe);
    }
    Magias::TImpressaoMagia o;
    o.quem = conjurador();
    o.meta.ativos = Magias::IdsMeta(Sessao().MetaAtivos);
    o.meta.daMagia = Magias::MetaDaMagia(Uteis::TagValue(QStringLiteral("<MET>"), linha.value(9)), id);
    // A row without a class gets an empty record, even if registroClasse still holds the class of
    // an earlier row.
    const Magias::TClasseMagia k = classe > 0 ? registroClasse.value_or(Magias::TClasseMagia{}) : Magias::TClasseMagia{};
    return Magias::BlocoGrimorio(linha, m, k, o);
}

void TFrmMagias::TPrintTimer()
{
    // Stopped first so that each start gives one step; the last line starts it again only if there
    // is more to do.
    TPrint->stop();
    TImpressao &p = m_impressao;
    if (!p.ativa)
        return;
    TSessao &s = Sessao();
    // p.linha counts blocks from 1, so passing p.blocos means all are done. Resetting the state
    // also clears ativa, which lets Imprimir start again.
    if (p.linha > p.blocos) {
        p = TImpressao{};
        PAguarde->hide();
        s.vMontando = false;
        return;
    }
    // Blocks beyond the copied rows are filled with an empty block. With 5 rows and 8 blocks,
    // steps 6 to 8 blank out the rest of the page.
    const Magias::TBlocoGrimorio b = p.linha <= p.linhas.size() ? blocoImpresso(p.linhas.at(p.linha - 1)) : Magias::TBlocoGrimorio{};
    Magias::PreencheBloco(p.texto, p.bloco, b);
    // On the last block the page is closed and handed over, then a fresh template starts at block
    // 1. With 4 blocks to a page, step 4 delivers page 1 and step 5 fills block 1 of page 2.
    if (p.bloco == Magias::BlocosPorPagina) {
        Magias::FechaPaginaGrimorio(p.texto, p.titulo, p.personagem, p.conhecidas, p.diarias);
        if (Ligacoes().AddPage)
            Ligacoes().AddPage(QStringLiteral("Página ") + QString::number(p.pagina), p.texto, p.pagina);
        p.texto = Magias::ModeloGrimorio();
        p.bloco = 1;
        ++p.pagina;
    } else {
        ++p.bloco;
    }
    ++p.linha;
    TPrint->start();
}
