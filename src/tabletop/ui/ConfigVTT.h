#pragma once
// The scene configuration panel (inside PConfig): the slot, the background link, the size
// and grid fields, applying them to the board, aligning the grid to one drawn in the
// picture, saving and defining the slot, opening the scene to the players and closing it,
// the two player restrictions and the window broadcast mode. The arithmetic and checks
// are ConfigCena's; the fields mirror MapaVTT::Atual().config, which GetMap and the zoom
// step write and Preenche puts back into them.
//
//   f.Config->BtnSalvaClick();   // "Cena1 salvo com Sucesso!" once the server took it
//   f.Config->BtnOpenClick();    // "|VTT|OPEN|Cena1|" to every player with a token

#include "ConfigCena.h"

#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TFrmVTT;

namespace ConfigVTT {

// A library entry: its id and its author's user id.
struct TEntradaBiblioteca {
    qint64 id = 0;
    QString usuario;
};

// What the panel reaches in other parts of the board and the program.
struct TVizinhosConfig {
    // Every token of the board deleted, with its own alert ("... e os tokens foram apagados!").
    std::function<void()> LimparTokens;
    // The scene library form.
    std::function<void()> Biblioteca;
    // The library entry `id` takes its scene document from the current slot again.
    std::function<void(qint64 id)> CompCena;
    // The board's share panel, prefilled with the saved slot's link.
    std::function<void(const QString &link)> Compartilha;
    // The library's first entry of a picture link (nothing when none). Unset: comum.cenas
    // read by LINK through the data module.
    std::function<std::optional<TEntradaBiblioteca>(const QString &link)> EntradaBiblioteca;
};
// The library's first entry of a picture link, from the server.
std::optional<TEntradaBiblioteca> EntradaBiblioteca(const QString &link);
TVizinhosConfig &Vizinhos();

// The broadcast-mode explanation, line by line.
QString TextoModoTransmitir();

}

class TPainelConfig : public QWidget {
public:
    explicit TPainelConfig(TFrmVTT &f);
    ~TPainelConfig() override;

    // The fields from MapaVTT::Atual() (after GetMap and the zoom step), no handler run.
    void Preenche();
    ConfigCena::TCampos Valores() const;
    // The checked slot ("Cena1".."Cena3").
    QString Slot() const;
    // The previous whole values of the size fields (their Tag).
    int TagLargura() const { return m_tagLargura; }
    int TagAltura() const { return m_tagAltura; }
    // A library entry's size as the previous whole values (a load, not a user's typing).
    void DefineTags(int largura, int altura)
    {
        m_tagLargura = largura;
        m_tagAltura = altura;
    }

    void RbMap1Change();
    void BtnBuscaClick();
    void EdtImgChange();
    void EdtHeigthChange();
    void EdtWidthChange();
    void EdtGradeChange();
    void BtnAplicaClick();
    void BtnSetAjustClick();
    void BtnAjustClick();
    void BtnAjustOffClick();
    void BtnSalvaClick();
    // The save of a library entry being loaded: the library is neither offered nor
    // refreshed, however the busy mark fares during the server calls.
    void SalvaDaBiblioteca();
    void BtnCancelaClick();
    void BtnOpenClick();
    void BtnOFFClick();
    void ChkTravaChange();
    void ChkExederChange();
    void BtnTansClick();
    void BtnInfCompClick();
    // Where the alignment's confirm button sits: the top of the board, centred.
    void PosicionaAjuste();

    // The slot area (slot choice, link, sizes and grid fields): locked while the scene is open.
    QWidget *LayCenas = nullptr;
    QRadioButton *RbMap1 = nullptr, *RBMap2 = nullptr, *RBMap3 = nullptr;
    QLineEdit *EdtImg = nullptr;
    QToolButton *BtnBusca = nullptr;
    QLineEdit *EdtWidth = nullptr, *EdtHeigth = nullptr, *EdtLeft = nullptr, *EdtTop = nullptr, *EdtGrade = nullptr;
    QCheckBox *ChkProp = nullptr;
    QRadioButton *RBGrade = nullptr, *RBLivre = nullptr;
    QComboBox *CmbCorLinha = nullptr;
    QPushButton *BtnAplica = nullptr, *BtnSetAjust = nullptr, *BtnSalva = nullptr, *BtnOpen = nullptr,
                *BtnOFF = nullptr, *BtnTans = nullptr;
    QCheckBox *ChkTrava = nullptr, *ChkExeder = nullptr;
    QLabel *LbModComp = nullptr;
    QToolButton *BtnInfComp = nullptr;
    // On the board, over the picture, while the frame is being fitted.
    QPushButton *BtnAjust = nullptr;
    QToolButton *BtnAjustOff = nullptr;

private:
    bool guarda() const;
    void mensagem(const QString &tipo, const QString &texto);
    void redimensiona(bool altura);
    void aplica();
    void carregaFundo(const QString &link);
    void marcaRecusa(const QString &recusa);
    quint32 cor() const;
    void defineCor(quint32 cor);

    TFrmVTT &m_f;
    QString m_dono;
    int m_tagLargura = 0, m_tagAltura = 0;
    bool m_redimensionando = false;
    bool m_preenchendo = false;
    bool m_daBiblioteca = false;
    QString m_linkAplicado;
};
