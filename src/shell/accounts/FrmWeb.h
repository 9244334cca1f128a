#pragma once
// The tabbed page viewer: generated pages (a spellbook print, a character's description)
// one per tab, the active one printed; and page 1 opened on a web address. Tabs are "TB_" + n and their views "WB_" + n: the print button
// finds the view by the active tab's number. Pages are shown as rich text, so no script
// in them ever runs.

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

class QLabel;
class QPrinter;
class QPushButton;
class QTabWidget;
class QToolButton;
class TPaginaLeitura;

class TFrmWeb : public QWidget {
    Q_OBJECT
public:
    explicit TFrmWeb(QWidget *parent = nullptr);

    // Page 1 takes the first tab (its caption and page); another number adds a tab, or
    // replaces the page of the tab that already has that number. `imagens` are the web
    // pictures the page may show.
    void AddPage(const QString &Titulo, const QString &Html, int Pag, const QList<QUrl> &imagens = {});
    // Page 1 on a web address (http or https with a host only), fetched under the picture
    // loader's limits: a picture is shown, a page as rich text with its own pictures; any
    // other answer shows the address and a button for the desktop's browser. False (with
    // the message in the first tab) when the address is refused before any fetch.
    bool AbreEndereco(const QString &Titulo, const QString &endereco);

    void BtnImpClick();
    void BtnCloseClick();
    // Prints the active tab's page on `printer`; false when the tab has no page.
    bool ImprimeAtiva(QPrinter *printer);

    // The view of page n, null when absent.
    TPaginaLeitura *Pagina(int n) const;
    TPaginaLeitura *PaginaAtiva() const;
    // The address page 1 was last asked for and what came of it ("" while fetching or
    // when it showed; the message otherwise).
    QString Endereco() const { return vEndereco; }
    QString Erro() const { return vErro; }
    bool Carregando() const { return vCarregando; }

    QTabWidget *TabWeb = nullptr;
    QToolButton *BtnImp = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    // Under page 1: the address it could not show and the button that opens it outside.
    QWidget *LayExterno = nullptr;
    QLabel *LblEndereco = nullptr;
    QPushButton *BtnNavegador = nullptr;

signals:
    // Page 1's address has been shown or refused.
    void Carregado();

protected:
    void showEvent(QShowEvent *ev) override;

private:
    void FormShow();
    void Externo(const QString &mensagem);
    TPaginaLeitura *NovaPagina(int n);

    QString vEndereco;
    QString vErro;
    bool vCarregando = false;
    int vPedido = 0;
};
