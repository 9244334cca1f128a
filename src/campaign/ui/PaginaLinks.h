#pragma once
// The master's links page: the campaign's named links ([Links] of the master document),
// opened in the program's page viewer or the desktop's browser, and sent to the whole
// group or to one character. It sits on the side-quest form.

#include "LinksCampanha.h"

#include <QJsonArray>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class IniStore;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;
class TFrmWeb;

// What the page reaches outside itself; the page fills each with the program's own.
struct TServicosLinks {
    std::function<QJsonArray(const QString &idCmp)> Membros;
    std::function<IniStore &()> Mestre;
    std::function<bool()> GravaMST;
    // Uteis::SendCallBack(tp, dest, campaign, addressee, text); throws when refused.
    std::function<void(const QString &, const QString &, const QString &, const QString &, const QString &)> Envia;
    std::function<void(const QString &)> Alerta;
    std::function<void(const QString &)> OK;
    std::function<void(const QString &endereco)> Navegador;
};

class TPaginaLinks : public QWidget {
    Q_OBJECT
public:
    explicit TPaginaLinks(QWidget *parent = nullptr);

    void LerLinks();
    void GridLinkCellClick(int row);
    void BtnAddLinkClick();
    void BtnSalvaLinkClick();
    void BtnDelLinkClick();
    void BntOpenClick();
    void BtnSendToClick();
    void BtnInfLocalClick();
    static QString TextoInfLocal();

    int Selecionado() const { return vSel; }
    const QList<LinksCampanha::TLink> &Links() const { return vLinks; }
    // The character id of each addressee of CmbSendTo (0 for "Todos").
    const QList<qint64> &IdsDestino() const { return vIds; }
    // The viewer the last "Abrir" made in the program, null before any.
    TFrmWeb *Web() const;

    TServicosLinks servicos;

    QTableWidget *GridLink = nullptr;
    QLineEdit *EdtLink = nullptr;
    QPlainTextEdit *MemLink = nullptr;
    QRadioButton *RbApp = nullptr, *RbBrowser = nullptr;
    QComboBox *CmbSendTo = nullptr;
    QPushButton *BtnAddLink = nullptr, *BtnSalvaLink = nullptr, *BtnDelLink = nullptr, *BntOpen = nullptr,
                *BtnSendTo = nullptr;
    QToolButton *BtnInfLocal = nullptr, *BtnClose = nullptr;

signals:
    void Fechar();

private:
    void MostraGrid();
    bool EnderecoValido(const QString &endereco);
    int vSel = -1;
    bool vMostrando = false;
    QList<LinksCampanha::TLink> vLinks;
    QList<qint64> vIds;
    QPointer<QWidget> vWeb;
};
