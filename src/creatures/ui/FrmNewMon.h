#pragma once
// "Criar Novo Monstro": the creature editor's window over EditorCriatura::TEditor. Every
// control keeps its design name; the widgets mirror the model and hand each change to it.
// One instance, created by the first opening and only hidden when closed.

#include "EditorCriatura.h"

#include <QHash>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;
class TPaginaLeitura;

class TFrmNewMon : public QWidget {
    Q_OBJECT
public:
    explicit TFrmNewMon(QWidget *parent = nullptr);
    ~TFrmNewMon() override;

    EditorCriatura::TEditor &Editor() { return *m_editor; }

    void FormShow();
    void TShowTimer();
    void TResizeTimer();
    void BtnCloseClick();
    void CmbBasearChange();
    void CmbReabrirChange();
    void BtnSalvarClick();
    // The model's fields, lists and choices put back into the widgets, raising no change.
    void Mostra();

    // The widgets by design name.
    QComboBox *Lista(const QString &nome) const { return m_listas.value(nome); }
    QLineEdit *Campo(const QString &nome) const { return m_campos.value(nome); }

    QLabel *LbTopo = nullptr, *LbProg1 = nullptr, *LbProg2 = nullptr;
    QPushButton *BtnClose = nullptr, *BtnStAdd = nullptr, *BtnStClear = nullptr, *BtnSalvar = nullptr;
    QPushButton *BtnAddATQ = nullptr, *BtnDelATQ = nullptr, *BtnAddTal = nullptr, *BtnDelTal = nullptr,
                *BtnAddEsp = nullptr, *BtnDelEsp = nullptr, *BtnAddPer = nullptr, *BtnDelPer = nullptr;
    QComboBox *CmbBasear = nullptr, *CmbReabrir = nullptr;
    QRadioButton *RbA = nullptr, *RbI = nullptr, *RbB = nullptr, *RbQ = nullptr, *RbR = nullptr;
    QCheckBox *ChkClasse = nullptr, *ChkMod = nullptr;
    QWidget *LayScroll = nullptr, *LayAtqEsp = nullptr, *LaySalva = nullptr;
    QPlainTextEdit *MemDESCRICAO = nullptr;
    QTableWidget *GridAtaques = nullptr, *GridTAL = nullptr, *GridESP = nullptr, *GridPRC = nullptr;
    TPaginaLeitura *WBImagem = nullptr;
    QTimer *TShow = nullptr, *TResize = nullptr;

protected:
    void showEvent(QShowEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;

private:
    QWidget *CriaConteudo();
    QComboBox *Lista(const char *nome, QWidget *pai);
    QLineEdit *Campo(const char *nome, QWidget *pai, int largura = 0);
    QTableWidget *Grade(const char *nome, EditorCriatura::TGradeEditor &g, QWidget *pai);
    void MostraGrade(QTableWidget *w, const EditorCriatura::TGradeEditor &g);
    void Executa(const std::function<void()> &passo);
    void ConfereAtributo(QLineEdit *campo);
    void ConfereDecimal(QLineEdit *campo);

    std::unique_ptr<EditorCriatura::TEditor> m_editor;
    QHash<QString, QComboBox *> m_listas;
    QHash<QString, QLineEdit *> m_campos;
    bool m_mostrando = false;
};

extern TFrmNewMon *FrmNewMon;

namespace NovoMonstroUi {
// Creates the editor when needed and shows it the usual way.
void Abrir();
// Points the bestiary's "Criar" here, binds the editor's fields that follow from others, and
// sets the save and the shared creatures' download.
void Ligar();
void Destruir();
}
