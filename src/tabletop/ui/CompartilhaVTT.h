#pragma once
// The scene library seen from the board: the share panel PCompartilha ("Compartilhe esse
// Cenário com a Comunidade"), which the configuration panel offers after saving a picture
// the library does not have yet; the copy of the current slot into an entry's document
// (CompCena); and the numbered save both the share and the library's edit use.
//
//   CompartilhaVTT::Abre(f, link);       // the panel, named after the picture
//   CompartilhaVTT::CompCena(f, 12);     // entry 12 takes the slot's layers again

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TFrmVTT;

namespace CompartilhaVTT {

// Whether another entry than `id` holds the name (an insert: id 0), read on the server.
bool NomeOcupado(const QString &nome, qint64 id);
// Saves an entry under the first free numbered name of `base`: `valores` makes the row's
// values for a name. A save that meets the name taken (another user shared it between the
// check and the save) is numbered again once and retried; a second failure is thrown.
// Answers the row id and leaves the stored name in `nome`. `ocupado` replaces the check
// on the server (tests).
qint64 GravaNumerado(const QString &base, qint64 id, const QString &campos,
                     const std::function<QStringList(const QString &nome)> &valores, QString *nome,
                     const std::function<bool(const QString &)> &ocupado = {});

// Entry `id` takes the board's current slot and its fog, events, walls and images as its
// document. False, with the reason in `erro`, when the server refused it.
bool CompCena(TFrmVTT &f, qint64 id, QString *erro = nullptr);

class TPainelCompartilha : public QWidget {
public:
    explicit TPainelCompartilha(TFrmVTT &f);

    void Abre(const QString &link);
    void EdtCompNmChange();
    void BtnCompartilhaClick();
    void BtnCompCloseClick();
    const QString &Link() const { return m_link; }

    QLineEdit *EdtCompNm = nullptr;
    QPlainTextEdit *MemCompDesc = nullptr;
    QLabel *LbTamDesc = nullptr;
    QComboBox *CmbCompTp = nullptr;
    QPushButton *BtnCompartilha = nullptr;
    QToolButton *BtnCompClose = nullptr;

private:
    TFrmVTT &m_f;
    QString m_link;
    bool m_limpando = false;
};

// The panel inside the board's PCompartilha, built on first use.
TPainelCompartilha &Painel(TFrmVTT &f);
// The offer after a save: the panel in front, named after the picture's file.
void Abre(TFrmVTT &f, const QString &link);

}
