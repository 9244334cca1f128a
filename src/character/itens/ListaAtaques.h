#pragma once
// The character's attack list as the sheet stores it ([Ataques] QTD and ATQ_01 ..): the
// seven-field slot record, the hand codes, the improvised profile, the list loaded into
// the 20 columns of the attack grid, written back, a row removed with the keys compacted,
// and the choice of attacks a new row offers. No widget: the page mirrors the grid.
//
//   Grade g = ListaAtaques::Carrega(EstadoPersonagem().PerAllItm);
//   ListaAtaques::Remove(g, 2);        // rows below move up whole, QTD and keys follow

#include "CargaItens.h"

#include <QString>
#include <QStringList>
#include <optional>

// Columns of the attack grid; 0..6 mirror the record, 7..19 are the computation's.
namespace ColATQ {
inline constexpr int IdArm = 0, Arma = 1, Mao = 2, BZ = 3, AC = 4, DN = 5, Improvisada = 6, IdIts = 7;
inline constexpr int Campos = 7;
inline constexpr int Colunas = 20;
}

namespace ListaAtaques {

inline constexpr const char *Desarmado = "Ataque Desarmado";
inline constexpr const char *ArmaImprovisada = "Arma Improvisada";
inline constexpr const char *Naturais = "Ataques Naturais";
inline constexpr const char *AvisoInabil =
    "Certifique-se que a Arma da mão Inábil está logo após a arma da mão hábil na lista de ataques para o calculo "
    "correto do acerto!";
inline constexpr const char *AvisoSemArmas =
    "É necessário Adicionar Armas aos itens para serem listadas nos ataques!";

// The hand selector's six texts, in its order; Codigo and Indice translate.
const QStringList &Maos();
QString CodigoMao(int indice);
int IndiceMao(const QString &codigo); // -1 when unknown

// The selectors of the improvised profile.
const QStringList &Tamanhos(); // "Minúsculo" .. "Colossal+", index = size index
const QStringList &Tipos();
const QStringList &Dados();

// "ATQ_07".
QString Chave(int linha);
// The grid's row 0.
QStringList Cabecalho();
QStringList LinhaVazia();

// The seven fields of a stored record, missing trailing ones empty; nullopt without "|".
std::optional<QStringList> Campos(const QString &registro);
// Columns 0..6 of a grid row, each followed by "|".
QString Registro(const QStringList &linha);

struct TImprovisada {
    QString tamanho, tipo, quantidade, dado;
    bool operator==(const TImprovisada &) const = default;
};
// "Médio/Con/Per/1/d4/": the three two-part types are recognised before splitting.
TImprovisada LeImprovisada(const QString &perfil);
QString Perfil(const TImprovisada &p);

// "3517" when the held ids hold it, else "727".
QString IdDesarmado(const QString &idsPossuidos);

// The grid from the sheet: row 0 the header, row 1 the unarmed attack (its id and name
// never read from the record), then one row per stored record up to QTD.
Grade Carrega(const QString &idsPossuidos);
// QTD and every row's record written into the sheet (not saved).
void Grava(const Grade &grade);
// Row `linha` (2 or more) removed: every column of the rows below moves up, QTD and the
// records rewritten, the five keys past the end deleted. False for rows 0 and 1.
bool Remove(Grade &grade, int linha);

// The hand an attack defaults to from its catalogue entry: 4 for two-handed, 5 for a
// thrown weapon ("AA"), -1 to leave it.
int MaoPadrao(const QString &categoria, const QString &base);

// A weapon the character holds, as the ledger load meets it.
struct TArmaPossuida {
    QString id, nome, categoria, base;
};
// Every held weapon is an attack: one not yet in the stored list gets a row of its own
// (full sequence, the catalogue's hand), written into the sheet (not saved). The count added.
int AcrescentaArmas(const QList<TArmaPossuida> &armas);

// What the choice of a new attack row reads of the rules database.
class IFonteAtaques {
public:
    virtual ~IFonteAtaques() = default;
    // ID_ARM of dados.monstro_atq for a creature; a failed read throws.
    virtual QStringList ArmasCriatura(const QString &idMonstro) = 0;
    // ID_ARM of dados.modelo_tm for a template at a size word.
    virtual QStringList ArmasModelo(const QString &idModelo, const QString &tamanho) = 0;
    // A column of dados.item.
    virtual QString Item(const QString &id, const QString &coluna) = 0;
    // The id of the dados.item row with this ITEM; "0" when none.
    virtual QString IdItem(const QString &nome) = 0;
    // Every natural weapon's ITEM, by name.
    virtual QStringList Naturais() = 0;
};

struct TCriaturaAtaques {
    QString idForma;   // the current shape's creature; used when positive
    QString idRaca;    // the race's creature
    QString idModelo;  // the template; none when empty or 0
    int tamanho = 4;   // size index
    QString talentos;  // feature list
    QString nomesArma; // held weapon names
};

// The comma list of the choice, before the combo's cleanup: the special attacks (unless
// a held weapon is itself called "Ataque Desarmado"), the creature's and the template's
// natural attacks, those the features grant, then the held weapon names.
QString Escolhas(IFonteAtaques &fonte, const TCriaturaAtaques &c);
// The same, started over once after an error; nullopt and the message when the second
// try fails too.
std::optional<QString> EscolhasComRetentativa(IFonteAtaques &fonte, const TCriaturaAtaques &c, QString *erro);

// The rules database through the facade.
IFonteAtaques &FontePadrao();

}
