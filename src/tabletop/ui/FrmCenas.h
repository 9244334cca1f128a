#pragma once
// The scene library form ("Cenários da Comunidade"): the shared scenes listed by name page
// by page, filtered by kind and searched by name; one entry previewed with its sharer's
// name; "Usar este mapa" loads it into the board's current slot with its layers; the
// sharer edits or deletes his own entries. The rules are in Biblioteca.h.
//
//   auto *c = FrmCenasUi::Abrir(*FrmVTT);   // the first page, shown over the board
//   c->GrdBscCellClick(1);                  // the first entry on preview
//   c->BtnBscOKClick();                     // into the slot; the board loads again

#include "Biblioteca.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TFrmVTT;

class TFrmCenas : public QWidget {
public:
    explicit TFrmCenas(TFrmVTT &f, QWidget *parent = nullptr);
    ~TFrmCenas() override;

    void FormShow();
    void BuscaMapa(int pagina);
    void BtnBuscaClick();
    void CmbBscTpChange();
    void BtnNextClick();
    void BtnLastClick();
    void GrdBscCellClick(int linha);
    void GrdBscDrawColumnCell();
    void EdtImgChange();
    void BtnBscOKClick();
    void BtnEditClick();
    void BtnCompartilhaClick();
    void BtnCompCloseClick();
    void BtnDelClick();
    void BtnCloseClick();

    // Question 45's "Sim": entry `id` deleted, then the first page again.
    void Exclui(const QString &id);
    // The current and the next page (BtnLast's and BtnNext's tags).
    int PaginaAtual() const { return m_atual; }
    int ProximaPagina() const { return m_proxima; }
    // The selected entry's id (BtnEdit's tag text), "" for none.
    const QString &Selecionado() const { return m_id; }
    // Rows a page asks for; 0 takes them from the list's height (one row of 22 a line,
    // less the title row).
    int Linhas = 0;
    // Tests: the notices, and the question asked instead of the message dialog.
    std::function<void(const QString &)> alerta;
    std::function<void(const QString &texto, int pergunta)> pergunta;

    QComboBox *CmbBscTp = nullptr;
    QLineEdit *EdtBusca = nullptr;
    QPushButton *BtnBusca = nullptr, *BtnClose = nullptr;
    QTableWidget *GrdBsc = nullptr;
    QPushButton *BtnLast = nullptr, *BtnNext = nullptr;
    QLabel *ImgBsc = nullptr, *LbBscUSU = nullptr, *LbPagina = nullptr;
    QLineEdit *EdtBscNm = nullptr, *EdtBscW = nullptr, *EdtBscH = nullptr, *EdtBscQ = nullptr, *EdtImg = nullptr;
    QPlainTextEdit *MemBscDsc = nullptr;
    QPushButton *BtnBscOK = nullptr, *BtnEdit = nullptr, *BtnDel = nullptr;
    // The edit panel over the list.
    QFrame *PCompartilha = nullptr;
    QComboBox *CmbCompTp = nullptr;
    QLineEdit *EdtCompNm = nullptr;
    QPlainTextEdit *MemCompDesc = nullptr;
    QPushButton *BtnCompartilha = nullptr, *BtnCompClose = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void avisa(const QString &texto, const QString &tipo = QStringLiteral("Alerta"));
    void editavel(bool sim);
    QString celula(int linha, int coluna) const;
    int linhasPorPagina() const;

    // The board it loads into; the form does nothing more once the board is gone.
    QPointer<TFrmVTT> m_f;
    Biblioteca::TChaves m_chaves;
    int m_atual = 0, m_proxima = 1;
    QString m_id;
    QString m_previa;
    QString m_dono;
    bool m_mostrado = false;
};

// The library form of the last opening (null before any and once closed).
extern TFrmCenas *FrmCenas;

namespace FrmCenasUi {

// A new library form over the board (a window of its own, above the board), shown without
// blocking; the one before it is dropped.
TFrmCenas *Abrir(TFrmVTT &f);
void Destruir();

}
