#pragma once
// The skill DC calculator: the DC options the rules database gives for the skill of the
// dice form's test; the user picks one base and any modifiers, the heading shows the sum
// and closing the form hands the DC back to the dice form. A new one is made each time the
// DC button is pressed. The sorting and the sums are CalculoCD's; the form only shows them.

#include "CalculoCD.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTimer;

class TFrmCD : public QWidget {
    Q_OBJECT
public:
    // tipo: the dice form's roll kind text; fonte: the rules database (none: the program's).
    explicit TFrmCD(const QString &tipo, QWidget *pai = nullptr, CalculoCD::IFonteCD *fonte = nullptr);
    ~TFrmCD() override;

    // Where the DC goes when the form closes (the dice form's EdtCDT).
    std::function<void(const QString &cd)> Devolve;

    // Lists the options of a "Teste de <skill>" kind; another kind lists nothing.
    void ListaCDs(const QString &tipo);
    void CalculaCD();
    void BtnInfPRCClick();
    void BtnCloseClick();
    void FormShow();
    void TResizeTimer();

    const CalculoCD::TListaCD &Lista() const { return m_lista; }

    QLabel *LbTopo = nullptr, *LbMedir = nullptr, *LbBases = nullptr, *LbModificadores = nullptr,
           *LbVazio = nullptr;
    QPushButton *BtnClose = nullptr, *BtnInfPRC = nullptr;
    QScrollArea *Rolagem = nullptr;
    QWidget *Layout1 = nullptr;
    // One control per option, in the order of the list's kinds.
    QList<QRadioButton *> BasesFixas;
    QList<QRadioButton *> BasesProgressivas;
    QList<QComboBox *> QuantidadesBase;
    QCheckBox *ModProgressivo = nullptr;
    QComboBox *QuantidadeMod = nullptr;
    QList<QCheckBox *> ModificadoresFixos;
    QTimer *TResize = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void limpa();
    void posiciona();
    QComboBox *novaQuantidade(const CalculoCD::TOpcaoCD &o);

    QString m_tipo;
    CalculoCD::TListaCD m_lista;
    std::unique_ptr<CalculoCD::IFonteCD> m_proprio;
    CalculoCD::IFonteCD &m_fonte;
    bool m_fechado = false;
};
