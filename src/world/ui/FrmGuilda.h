#pragma once
// The guilds and organisations form: a search page over the published and the users'
// entries and a view page for one entry, which its author (and, by sharing level, other
// users) writes, attaches to the campaign or adds to the city being edited.

#include "Guildas.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QToolButton;

class TFrmGuilda : public QWidget {
    Q_OBJECT
public:
    explicit TFrmGuilda(QWidget *parent = nullptr);

    void FormShow();
    void BtnLocClick();
    void RbTodasMouseUp();
    void GridLocCellDblClick(int linha);
    void BtnAbrirClick();
    void BtnNovoClick();
    void MontaOrg();
    void EdtNomeChange();
    void BtnSalvarClick();
    void BtnCmp01Click();
    void BtnCmp02Click();
    void BtnCit01Click();
    void BtnCit02Click();
    void BtnCloseClick();
    void BtnInfDistXPClick();

    // The city being edited when the places form opened this one; nullptr otherwise.
    Guildas::ICidadeOrgs *cidade = nullptr;

    QStackedWidget *TabControl;
    QWidget *TabLoc, *TabView;
    QToolButton *BtnClose, *BtnInfDistXP;
    QLineEdit *EdtContendo;
    QPushButton *BtnLoc;
    QRadioButton *RbTodas, *RbComum, *RbMinhas, *RbLivros;
    // Columns: 0 id, 1 name (the one shown), 2 kind, 3 source ("dados"/"comum"), 4 creator.
    QTableWidget *GridLoc;
    QPushButton *BtnAbrir, *BtnNovo, *BtnCmp01, *BtnCit01;
    QLineEdit *EdtNome;
    QComboBox *CmbTipo, *CmbComum;
    QPlainTextEdit *MemDesc;
    QLabel *LbSalvar;
    QPushButton *BtnSalvar, *BtnCmp02, *BtnCit02;
    QTimer *TLoc;

    QString vIdOrg = QStringLiteral("0");
    QString vBanco = QString::fromLatin1(Guildas::Comum);

protected:
    void showEvent(QShowEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    Guildas::Fonte fonte() const;
    bool daCidade() const;
    void linhaEscolhida();
    QString celula(int linha, int coluna) const;
    void anexar(const QString &idOrg, const QString &jaAdicionada);
    void adicionarCidade(const QString &nome, const QString &idOrg, const QString &banco);
    void erro(const QString &texto);
    Guildas::TEntrada entrada;
};

extern TFrmGuilda *FrmGuilda;

namespace GuildaUi {
// A fresh form each time, shown the usual way; its opener has set CallingFormName,
// cleared FormReady and recorded its geometry. `cidade`: the places form's city editor.
TFrmGuilda *Abrir(Guildas::ICidadeOrgs *cidade = nullptr);
// The campaign form's button opens it (its city buttons disabled).
void LigarAbridores();
void Destruir();
}
