#pragma once
// The scene editor panel PENP on the board form, shared by the fog (tag 0), events (1),
// walls (2) and images (3) layers: its title and side buttons, the layer grids, the
// common size, position and rotation boxes, the shape choice, the fog and image inputs,
// save and "Limpar"; and the layers' readers every board runs (GetNevoas, GetParedes,
// GetImagens, MontaImagem) with the master's one-area opening.
//
//   TEditorVTT *e = EditorVTT::Editor(f);   // built into the panel's pieces on first use
//   e->BtnFogClick();                       // the fog editor, its rows read anew
//   e->BtnAddClick();                       // the next press on the board adds an area

#include "EditorCamadas.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QWidget;
class TFrmVTT;

class TEditorVTT : public QObject {
public:
    explicit TEditorVTT(TFrmVTT &f);
    ~TEditorVTT() override;

    // Toolbar buttons "Névoa", "Parede", "Imagens na Cena".
    void BtnFogClick();
    void BtnParedeClick();
    void BtnImagensClick();
    // "Eventos": the events layer in the panel (tag 1).
    void BtnEventosClick();
    void BtnFechaClick();
    void BtnMovClick();
    void BtnInfoClick();
    void BtnAddClick();
    // The row of the edited layer chosen in its grid (-1: none, with the layer's alert).
    void GridCellClick(int camada, int linha);
    void GridNevoasCellClick(int linha) { GridCellClick(0, linha); }
    void GridParedesCellClick(int linha) { GridCellClick(2, linha); }
    void GridImgCellClick(int linha) { GridCellClick(3, linha); }
    // The panel's inputs into the selected row.
    void EdtWdtChange();
    void EdtImgUrlChange();
    // The shape choice: 1 rectangle, 2 rounded.
    void pRetanguloClick(int forma);
    void BtnSalvarClick();
    void BtnDelClick();
    void BtnDelPENPClick();
    void BtnUrlImgClick();
    // Question 34's "Sim": fog area n opened to every player for this session.
    void AbrirNevoas(int n);
    // A row was added on the board by the add mode (AddObj): its boxes and grid row.
    void Adicionado(int camada, int linha);

    // The layers' readers on this board.
    void GetNevoas();
    void GetParedes();
    void GetImagens();
    void MontaImagem(int i);
    // A player's board: area "Nev" + n leaves it (the master opened it to everybody).
    void Nevoa(int n);

    // The form-wide selected row (-1: none).
    int Selecionada() const;
    // The grid of a layer as the panel shows it.
    QTableWidget *Grid(int camada) const;
    // The layer's grid shown from its rows; the board centred on a layer object.
    void MostraGrid(int camada) { mostraGrid(camada); }
    void Centra(const QString &nome) { centra(nome); }

    QLabel *LbTit = nullptr, *LbSlv = nullptr;
    QToolButton *BtnFecha = nullptr, *BtnMov = nullptr;
    QTableWidget *GridNevoas = nullptr, *GridParedes = nullptr, *GridImg = nullptr;
    QLineEdit *EdtWdt = nullptr, *EdtHgt = nullptr, *EdtX = nullptr, *EdtY = nullptr, *EdtRot = nullptr,
              *EdtGrupo = nullptr, *EdtNmImg = nullptr, *EdtImgUrl = nullptr;
    QPushButton *pRetangulo = nullptr, *RoundRect = nullptr, *BtnAdd = nullptr, *BtnInfo = nullptr,
                *BtnDel = nullptr, *BtnSalvar = nullptr, *BtnDelPENP = nullptr, *BtnUrlImg = nullptr;
    QFrame *MarcaForma = nullptr;
    QCheckBox *ChkAbreAuto = nullptr, *ChkFogVz = nullptr, *ChkImgVer = nullptr, *ChkDelPENP = nullptr;

private:
    void montaPainel();
    void abre(int camada, const QString &titulo, const QString &salvar);
    void mostraGrid(int camada);
    bool guarda() const;
    void aviso(const QString &texto, bool ok);
    // A layer the server did not take: what and why, never silent.
    void naoSalvo(const QString &oQue);
    void enviaJogadores(const QString &comando);
    void removeItens(const QString &tipo);
    void desenhaImagem(int i);
    void centra(const QString &nome);
    void salvaParedes();
    void salvaImagens();
    TFrmVTT &m_f;
};

namespace EditorVTT {

// The form's editor, built into its panel on first use.
TEditorVTT *Editor(TFrmVTT &f);

// A number box of the editors' panels, its refusals shown in their notes line.
QLineEdit *CaixaNumerica(const char *nome, qint64 minimo, qint64 maximo, QLabel *notas, int largura);

}
