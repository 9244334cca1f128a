#pragma once
// Benefit rows: every typed bonus of a player character, its assumed shape or a creature
// is one contribution to a row of the local tables beneficios (characters, shapes) or
// benmon (creatures), one integer column per bonus-type code; statistics are totalled
// with the 3.5 stacking rules.
//
//   Uteis::SetBEN("<CA>", "1", "BC", "MOR", "2", "P", "MAG_12", "PDJ_7", 0);
//   int ca = Uteis::SumBenefits("<CA>", "1", "PDJ_7", "P");
//   QString porTipo = EstadoBeneficios().detalheBonus;   // "ALQ>0|ARD>0|...|MOR>2|..."
//
// Each origin's contribution is kept beside its row (beneficios_org, benmon_org), so a
// column is always the stacking of the contributions it holds, and taking one origin
// back ("BC-") recomputes it from the ones left.

#include <QString>
#include <QStringList>

// The sheet's hit-point refresh (the sheet form provides it).
class IFichaPV {
public:
    virtual ~IFichaPV() = default;
    // TP 0 with DAN "0" recomputes the maximum and current hit points and shows them.
    virtual void SetaPV(int tp, const QString &dan, const QString &atu) = 0;
    // Shows "current/maximum" in the hit-point box with the box's edit guard set, so its
    // own handlers ignore the change.
    virtual void MostraPV(const QString &texto) {}
};

// The combat tracker's initiative grid: row 0 holds the titles, rows 1.. one combatant.
class IGradeIniciativa {
public:
    virtual ~IGradeIniciativa() = default;
    virtual int RowCount() const = 0;
    virtual QString Cell(int coluna, int linha) const = 0;
    virtual void SetCell(int coluna, int linha, const QString &texto) = 0;
    // The row of the combatant being added or selected, and the one the damage, test and
    // actions forms act on; -1 for none.
    virtual int CurrentRow() const { return -1; }
    virtual int TargetRow() const { return -1; }
    // The tracker's "Listar por Nomes": enemies are listed to the players by their names.
    virtual bool ListarPorNomes() const { return false; }
};

// The tracker grid's 44 columns, by what they hold (row 0 holds the captions). The
// combat tracker's column table gives their captions and settings.
namespace ColunaGrade {
inline constexpr int Ind = 0;           // turn marker "»"
inline constexpr int Nome = 1;          // with "Morto - " and the like, and a trailing " (...)"
inline constexpr int INI = 2;           // initiative: "+n" modifier before the roll, the total after
inline constexpr int PV = 3;            // "current/maximum"
inline constexpr int Desconhecido = 4;  // the name the players see when they are not to know it
inline constexpr int TST = 5;           // d20 of the last test answer
inline constexpr int TP = 6;            // row kind: PDJ, ALI, PDM, TRP, CRI
inline constexpr int ID = 7;
inline constexpr int NV = 8;            // level or challenge text
inline constexpr int PVO = 9;           // maximum hit points
inline constexpr int CA = 10;
inline constexpr int INIs = 11;         // initiative modifier
inline constexpr int Aliados = 12;      // "Aliado" for the players' side
inline constexpr int ARM = 13;
inline constexpr int PRC = 14;
inline constexpr int FOR = 15;
inline constexpr int DES = 16;
inline constexpr int CON = 17;
inline constexpr int INT = 18;
inline constexpr int SAB = 19;
inline constexpr int CAR = 20;
inline constexpr int CNT = 21;          // dying count and the "TUR" countdown
inline constexpr int BBA = 22;
inline constexpr int IdMon = 23;
inline constexpr int IdMod = 24;
inline constexpr int IniRow = 25;       // row key: where the builder placed the combatant
inline constexpr int DVT = 26;          // temporary hit dice
inline constexpr int RCA = 27;          // regeneration
inline constexpr int PVT = 28;          // temporary hit points
inline constexpr int TAL = 29;
inline constexpr int IdCla = 30;
inline constexpr int CONTmp = 31;       // conditional Constitution change
inline constexpr int UltimoAlvo = 32;
inline constexpr int Tendencia = 33;    // "leal/bom" and the like
inline constexpr int Fort = 34;
inline constexpr int Ref = 35;
inline constexpr int Von = 36;
inline constexpr int Listar = 37;       // "N": not listed as a target
inline constexpr int Bando = 38;
inline constexpr int RM = 39;
inline constexpr int RD = 40;
inline constexpr int QrMonstro = 41;    // record caches, never stored
inline constexpr int QrModelo = 42;
inline constexpr int Imagem = 43;
inline constexpr int Total = 44;
}

// A save as a roll takes it from tracker row `linha` (r: 0 Fortitude, 1 Reflex, 2 Will).
// A creature's row keeps its save bases and its scores; a character's or ally's row holds
// the sheet's totals.
int SalvaDaLinha(const IGradeIniciativa &g, int linha, int r);
int SalvaDasCelulas(const QString &tp, const QString &base, const QString &valorAtributo);

// The owner key of tracker row `linha`: what its active effects, its benefit rows and its
// row's refresh all name it by. A troop's or an ally's own key; a player character's
// "PDJ_" and id, the key his sheet reads whatever his name holds; any other kind its kind
// and id, with the number of its label when that is 1 or more, so two goblins of one
// prepared creature are "CRI_7_1" and "CRI_7_2". Empty for a row without an id, or whose
// id (other than a troop's or an ally's) is no number.
QString ChaveCombatente(const IGradeIniciativa &g, int linha);

struct TPontosVida {
    int PV_MAX = 0;
    int PV_ATU = 0;
    int PV_TMP = 0;
    int PV_DD = 0;
    int PV_BF = 0;
    int PV_CON = 0;
    int PV_DN = 0;

    bool operator==(const TPontosVida &) const = default;
};

struct TEstadoBeneficios {
    // ORG of the current owner's active effects, comma list ("AÇA_207,MAG_3,").
    QString origensAtivas;
    // Second results of the last SumBenefits: sorted names of the origins, and one
    // "code>contribution|" entry per totalled bonus type.
    QString nomesOrigens;
    QString detalheBonus;
    // Bonus of the conditional Constitution changes in force; 0 at start.
    int conTemporaria = 0;
    // Worn armour's class without "Armadura " ("Leve", "Média", "Pesada"), empty without
    // armour; the load category is PersonagemRegras().carga.
    QString classeArmadura;
    // Hit-point components of the open character.
    TPontosVida pv;
    // The sheet and the tracker, when they exist.
    IFichaPV *ficha = nullptr;
    IGradeIniciativa *grade = nullptr;

    bool operator==(const TEstadoBeneficios &) const = default;
};

// The one benefit state of this process.
TEstadoBeneficios &EstadoBeneficios();

namespace Uteis {

// The bonus-type codes with a column in both tables, and the codes totalled, in order.
const QStringList &BonusColumns();
const QStringList &SummedBonusTypes();
// The column of a code ("mor" -> "MOR"); empty for a code with no column.
QString BonusColumn(const QString &codigo);

// Stores one contribution. classe "BF" fixed or "BC" conditional adds it (the same
// origin storing the same value of the same type again changes nothing); "BC-" takes
// back that origin's contribution from the conditional row, "BF-" from the fixed one
// (a fixed contribution that changes between recomputations, such as worn armour). valor is a number or a
// formula. modo "M" a creature (benmon); "F" the character's shape (the first "PDJ_" of
// the key becomes "FRM_"); any other a player character. idTp not a whole number counts
// as 1. Failures go to the error buffer as "<procedure> - SetBEN: <message>" and leave
// the tables as they were.
void SetBEN(const QString &tipo, const QString &idTp, const QString &classe, const QString &codigo,
            const QString &valor, const QString &modo, const QString &origem, const QString &dono, int idClasse);

// The total of one statistic of one owner under the stacking rules; modo "M" reads
// benmon, any other beneficios. Rewrites EstadoBeneficios().nomesOrigens and detalheBonus.
int SumBenefits(const QString &tipo, const QString &idTp, const QString &dono, const QString &modo);

// Hit points after a conditional Constitution change of valor ("BC" on, "BC-" off).
void PvCon(const QString &classe, int valor, const QString &modo, const QString &dono);

// A recomputation of the benefits (an owner's rows deleted, every source stored again,
// every statistic totalled) in one transaction of the rules database, so the file is
// written once at the end instead of once per SetBEN. Each SetBEN still lands or fails
// on its own; what was stored lands when the batch goes.
//
//   { Uteis::TLoteBeneficios lote; for (...) SetBEN(...); for (...) SumBenefits(...); }
class TLoteBeneficios {
public:
    TLoteBeneficios();
    ~TLoteBeneficios();
    TLoteBeneficios(const TLoteBeneficios &) = delete;
    TLoteBeneficios &operator=(const TLoteBeneficios &) = delete;

private:
    bool m_aberto = false;
};

}
