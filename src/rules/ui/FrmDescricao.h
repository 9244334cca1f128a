#pragma once
// The rules browser: the reading page of one entry or help topic, the extra page of a
// class level, and (later) the list page. Each opening creates a fresh form with its
// own request (AberturaDescricao.h).

#include "AberturaDescricao.h"
#include "TabelasClasse.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QVBoxLayout;
class TPaginaLeitura;

class TFrmDescricao : public QWidget {
    Q_OBJECT
public:
    explicit TFrmDescricao(QWidget *parent = nullptr);

    // Opened on one entry's page: back closes the form.
    bool ReadingOnly = false;
    // What this opening picks, and for whom; empty when reading or browsing.
    Descricoes::TPedidoEscolha vPedido;
    // The description of the entry shown last (the listen button sends it).
    QString vTextoLeitura;
    // The class whose page is shown (the level features view reads it).
    QString vIdClasse;

    void FormCreate();
    void FormShow();
    void TShowTimer();
    void MontaLeitura(const QString &id, const QString &nome, int tipo, int origem);
    void BtnVoltaClick();
    void BtnVolta2Click();
    void BtnCloseClick();
    void FormClose();
    void BtnOuvirClick();
    // A click on a level row of the class table: that level's features on the extra page.
    void GridCLACellClick(int row);
    // Paints the title row of a class table by the theme.
    static void GridDiaDrawColumnCell(QTableWidget *grid);

    // How the desktop opens an address; tests replace it.
    static std::function<bool(const QUrl &)> &AbreEndereco();
    // [Leitura] Traducao of Config.ini: the https address of the translation page.
    static QString EnderecoTraducaoConfig();

    QLabel *LbTopo = nullptr;
    QLabel *LbCount = nullptr;
    QPushButton *BtnClose = nullptr;
    QStackedWidget *TabControl1 = nullptr;
    // Reading page.
    QWidget *TabLeitura = nullptr;
    QLabel *LbListar = nullptr;
    QPushButton *BtnVolta = nullptr;
    QPushButton *BtnOuvir = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QWidget *LayLeitura = nullptr;
    TPaginaLeitura *Leitor = nullptr;
    QWidget *LayLeitGrd = nullptr;
    QTableWidget *GridCLA = nullptr;
    QTableWidget *GridDia = nullptr;
    QTableWidget *GridCon = nullptr;
    QLabel *LbDia = nullptr;
    QLabel *LbCon = nullptr;
    // List page (built by the listing).
    QWidget *TabDescricoes = nullptr;
    // Extra page.
    QWidget *TabExtra = nullptr;
    QLabel *LbExtra = nullptr;
    QPushButton *BtnVolta2 = nullptr;
    TPaginaLeitura *WBTal = nullptr;
    QTimer *TShow = nullptr;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void showEvent(QShowEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;

private:
    void MostraTabelasClasse(const Descricoes::TTabelasClasse &t);
    // The page's height over the scroll box and the spell columns' widths.
    void AjustaLeitura();
};

// The browser of the moment: each opening replaces it.
extern QPointer<TFrmDescricao> FrmDescricao;

namespace DescricaoUi {
// Installs the browser as the opener of Descricoes::Abridor().
void LigarAbridores();
// A fresh browser in FrmDescricao; the earlier one is closed and released.
TFrmDescricao *NovaInstancia();
}
