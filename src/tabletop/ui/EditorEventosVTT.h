#pragma once
// The events editor in the scene editor panel PENP (tag 1): the "Ativo" box, name, kind,
// switch-off rule, recipients, message, control and sound row with its preview, the trap,
// door and portal inputs; a row chosen in GridEventos fills them, an edit writes them back
// and builds the area again, and "Ponto de Chegada" takes the portal's arrival from the
// next press on the board.
//
//   EventosVTT::GridEventosCellClick(f, 2);   // row 2 into the inputs
//   e->EdtCD01->setText("15");  EventosVTT::EdtWdtChange(f);

#include <QObject>
#include <QPointF>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TFrmVTT;

namespace EventosVTT {

class TEditorEventos : public QObject {
public:
    explicit TEditorEventos(TFrmVTT &f);

    QCheckBox *ChkEven = nullptr, *ChkParar = nullptr, *ChkPortalVer = nullptr;
    QLineEdit *EdtEvenNm = nullptr, *EdtCD01 = nullptr, *EdtCD02 = nullptr, *EdtDnQ = nullptr, *EdtDnS = nullptr,
              *EdtCD = nullptr, *EdtXFim = nullptr, *EdtYFim = nullptr;
    QComboBox *CbmEvenDes = nullptr, *CmbEvenAlert = nullptr, *CmbSons = nullptr, *CmbSomPara = nullptr,
              *CmbRepete = nullptr, *CmbDnD = nullptr, *CmbTst = nullptr, *CmbEFT = nullptr;
    QPlainTextEdit *MemEven = nullptr;
    QPushButton *BtnChegada = nullptr, *BtnPlay = nullptr, *BtnStop = nullptr;

private:
    void monta();
    TFrmVTT &m_f;
};

// The form's events editor, built into the panel's pieces on first use.
TEditorEventos *EditorEventos(TFrmVTT &f);

// Row `linha` into the inputs ("Adicione um Evento" for none), its area in front and
// pressable, the players who met it marked.
void GridEventosCellClick(TFrmVTT &f, int linha);
// A row's cells into the inputs, writing nothing back (the row pick calls it).
void PreencheCaixas(TFrmVTT &f, int linha);
// The inputs into the selected row; while the scene is open a changed "Ativo" tells the
// players once.
void EdtWdtChange(TFrmVTT &f);
// The next press on the board is the portal's arrival; the panel hides until then.
void BtnChegadaClick(TFrmVTT &f);
// That press: the arrival boxes take it (board pixels).
void Chegada(TFrmVTT &f, QPointF p);
// The chosen sound with the chosen repeats ("3x" plays three times); stop; the buttons
// back when the sound ends.
void BtnPlayClick(TFrmVTT &f);
void BtnStopClick(TFrmVTT &f);
void FimSom(TFrmVTT &f);

}
