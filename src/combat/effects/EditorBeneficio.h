#pragma once
// The benefit editor's values without widgets: what each control of the panel holds, the
// string built from them (Monta) and the string spread back over them (Le).
//   TPainel p = Limpo(pericias);  p.For = "2";  Monta(p, consultas)  -> "<BTP>6|<BC><FOR>2|<ROD>99|"
// A list's choice is its position in the fixed list (-1: nothing shown); lists filled from
// the rules database (feats, special abilities) hold the entry's text ("" for the blank).

#include <QList>
#include <QString>
#include <QStringList>

namespace EditorBeneficio {

// Who hosts the panel: the master's bonus form ("Temporário"/"Permanente", extra feats,
// spell-like abilities), the traits catalogue ("Bônus Condicional"/"Bônus Fixo", action
// guide, maximum, raw string) or the actions form (the catalogue's markers, nothing else).
enum class Variante { Bonus, Catalogo, Acoes };

// The fixed lists, entries in the order shown.
const QStringList &ListaTpAtq();
const QStringList &ListaMovTp();
const QStringList &ListaVTp();
const QStringList &ListaAcoes();
const QStringList &ListaDnCur();
const QStringList &ListaDados();
const QStringList &ListaModificadores();
const QStringList &ListaTestes();
const QStringList &ListaEfeitos();
const QStringList &ListaNTA();
const QStringList &ListaNTANv();
const QStringList &ListaTipos();
const QStringList &ListaDia();
const QStringList &ListaTpHSM();

// Attack-type code of an entry of ListaTpAtq ("" for "--" and unknown), and back.
QString CodigoTpAtq(const QString &entrada);
int PosicaoCodigo(const QString &codigo);

enum class Tamanho { Normal, Diminuir, Aumentar };

struct TPericia {
    QString id, pericia, tipo, val;
    bool operator==(const TPericia &) const = default;
};

struct THsm {
    QString id, nome, dia, nc, idCla, tipo;
    bool operator==(const THsm &) const = default;
};

struct TPainel {
    QString For, Des, Con, Int, Sab, Car, FORT, REF, VON, CA, PV, TT, INI, RM;
    QString RD, RDTP, RCA, AC, DN;
    QString Nome; // EdtNome: the bonus's or the entry's name, carried by "<AES>"
    int TpAtq = 0;
    int MovTp = 0;
    int VTp = 0;
    QString Mov;
    QString Tal, TalBon;
    int Acao1 = 0, Acao2 = 0;
    QString AcaoBon1, AcaoBon2;
    QString Esp1, EspBon1, Esp2, EspBon2;
    QList<TPericia> Pericias;
    int Tipo = 10; // "Competência"
    QString Dur = QStringLiteral("99");
    int DnCur = 0;
    QString DnN;
    int DnD = 0, DnM = 0;
    bool DnA = false;
    bool Aes = false;
    int Tst = 0;
    QString CD;
    int Efe = 0;
    Tamanho Tam = Tamanho::Normal;
    int NTA = 0, NTANv = 0;
    QList<THsm> Hsm;
    // "Temporário" / "Bônus Condicional" (the "<BC>" marker and a duration) or not.
    bool Temporario = true;

    bool operator==(const TPainel &) const = default;
};

// The rules look-ups the editor needs, behind one door (tests answer from a table).
class IConsultas {
public:
    virtual ~IConsultas() = default;
    // Bonus type id of a name (0 when unknown) and the name of an id.
    virtual int IdTipoBonus(const QString &nome) = 0;
    virtual QString NomeTipoBonus(const QString &id) = 0;
    virtual int IdAcao(const QString &acao) = 0;
    virtual QString NomeAcao(const QString &id) = 0;
    // Feat id of a name, "#" when there is none; the name of an id.
    virtual QString IdTalento(const QString &nome) = 0;
    virtual QString NomeTalento(const QString &id) = 0;
    virtual QString NomeMagia(const QString &id) = 0;
};
// The rules database of the program (the look-up caches of the query facade).
IConsultas &ConsultasRegras();

// Lists of the rules database the panel shows: skills by name (skill 17 never, at most
// 55), feats other than class features, special abilities; each without a blank entry.
QList<TPericia> PericiasRegras();
QStringList TalentosRegras();
QStringList EspeciaisRegras();

// The cleared panel: skill rows kept with their type and value emptied.
TPainel Limpo(const QList<TPericia> &pericias, bool temporario = true);

// The string of the panel: one statement, or "" when nothing is filled.
QString Monta(const TPainel &p, Variante v, IConsultas &c);

// The panel a string spreads into, starting from a cleared panel with the same skill
// rows and the same kind. On the catalogue and the actions form the kind is read from the
// string ("<BF>": fixed); there the spell-like abilities and the extra feats are not read.
TPainel Le(const QString &texto, Variante v, const TPainel &atual, IConsultas &c);

// A grant as the user reads it in a list, never its tags: "CA -2 (Competência, 1 rodada)".
// Skills are named when their rows are given.
QString Resumo(const QString &texto, IConsultas &c, const QList<TPericia> &pericias = {});

}
