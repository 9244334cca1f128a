#pragma once
// The world editor of the places form: a world's or plane's name, kind, traits, regions,
// technical data, summary and history, with its sharing; loaded, started anew and saved
// through the world document of src/world; the presets a plane, a setting and a pantheon
// bring, the deletion of a world with its cities, and the choice of the campaign's world.

#include "DocumentoMundo.h"
#include "PaginasLocais.h"

#include <QObject>
#include <QMap>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

class TPaginaMundo : public QObject, public Locais::IPaginaMundo {
    Q_OBJECT
public:
    // Builds the editor's controls inside `editor` (the form's LayEditar).
    TPaginaMundo(QWidget *editor, Locais::TEstadoLocais &estado);

    void LocMun(Locais::TEstadoLocais &estado) override;
    void BtnMunAddClick(Locais::TEstadoLocais &estado) override;
    void EdtMunNmChange();
    void EdtMunNmExit();
    void BtnSalvaMUNClick();

    // The regions: add or update, pick a row, remove.
    void BtnLocMunClick();
    void GridCRECellClick(int linha, int coluna);
    void BtnDelLocClick();
    // The presets of a plane, a pantheon and a setting, and the technical switch; each
    // silent while the form is not ready or the session is busy.
    void CmbMunPLNChange();
    void CmbMunPlanChange();
    void CmbMunCenChange();
    void ChkMunDDChange();
    void BtnMunInfClick();
    // Deletion: the question about the world shown, and its "Sim" with that world's id.
    void BtnMunDelClick();
    void DeletaMundo(const QString &idMundo);
    // The campaign's world.
    void BtnMunPriClick();
    // The question's answers, registered once for the form.
    static void RegistraRespostas();
    static constexpr int kPerguntaExcluir = 181;

    // The editor's values by control name, and setting them.
    Mundo::TValores Valores() const;
    void MostraValores(const Mundo::TValores &v);
    QList<QStringList> RegioesDaGrade() const;
    const Mundo::TCatalogo &Catalogo() const { return vCatalogo; }

    // What the form shows of the world: the menu's label, the view button, the city page's
    // region list.
    std::function<void(const QString &rotulo, bool carregado)> Rotulo;
    std::function<void(const QStringList &regioes)> RegioesCidade;
    // A pantheon's deities, appended to the city editor's temple list.
    std::function<void(const QStringList &divindades)> TemplosCidade;
    std::function<void(const QString &texto)> Alerta, OK, Erro;

    QWidget *Editor = nullptr;
    QLineEdit *EdtMunNm = nullptr;
    QPushButton *BtnMunAdd = nullptr, *BtnMunDel = nullptr, *BtnMunWeb = nullptr, *BtnSalvaMUN = nullptr,
                *BtnMunPri = nullptr;
    QRadioButton *PmMundo = nullptr, *PmPlano = nullptr;
    QComboBox *CmbMunComum = nullptr, *CmbMunLocal = nullptr, *CmbMunPlan = nullptr, *CmbMunDIV = nullptr,
              *CmbMunPLN = nullptr, *CmbMunCen = nullptr, *CmbMunTEN = nullptr, *CmbMunMAG = nullptr,
              *CmbMunGravT = nullptr, *CmbMunTmp = nullptr, *CmbMunLocTP = nullptr;
    QTableWidget *GridCRE = nullptr;
    QLineEdit *EdtMunLocNm = nullptr, *EdtLog2 = nullptr, *EdtLat2 = nullptr;
    QPushButton *BtnLocMun = nullptr, *BtnDelLoc = nullptr, *BtnMunInf = nullptr;
    QCheckBox *ChkMunDD = nullptr;
    QWidget *LayDados = nullptr, *LaySalvar = nullptr, *LayPrincipal = nullptr;
    QPlainTextEdit *MemMunRes = nullptr, *MemMUN = nullptr;
    // Every control of the key table, by its name.
    QMap<QString, QWidget *> Controles;

private:
    void PreencheRegioes(const QList<QStringList> &regioes);
    void RefazLocais(const QList<QStringList> &regioes);
    void Direitos(const Mundo::TDireitos &d);
    bool Ocupado() const;
    // The form not ready, or the session building or busy.
    static bool SessaoOcupada();
    void EncheDivindades(const QString &panteao);
    // The technical switch unticked and its block locked, as a load or a new world leaves them.
    void TravaDados();
    void MostraErro(const QString &texto);

    Locais::TEstadoLocais &vEstado;
    Mundo::TCatalogo vCatalogo;
    int vComum = 1;
    bool vCarregando = false;
};
