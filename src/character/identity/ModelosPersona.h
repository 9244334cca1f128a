#pragma once
// Templates and permanent forms of the identity page without widgets: which templates the
// character is offered in each slot, the conditions of the template and form lists, and
// applying or removing a template or a form on the open character in memory.
//
//   TOfertaModelo o;  o.slot = 1;  o.inteligencia = ...;
//   QStringList nomes = ModelosPersona::Oferecidos(regras.Modelos(condicao), o); // "" first
//   TModeloAplicado a = ModelosPersona::Aplica(1, regras.RegistroModelo(nome));
//
// The lists' conditions hold whole numbers only; names and the character's own type reach
// the rules database as bound values.

#include "AjusteNivel.h"

#include <QString>
#include <QStringList>
#include <QVector>

using Tabela = QVector<QStringList>;

// What the offer rules read of the character and the page.
struct TOfertaModelo {
    int slot = 1;                                   // 1 or 2
    int inteligencia = 10, sabedoria = 10, carisma = 10;
    int lei = -1, moral = -1;                       // CmbTen1 / CmbTen2 positions
    int tamanho = -1;                               // CmbTAM position, 0 "Minúsculo" .. 9
    QString tipo, subtipos;                         // creature type and subtypes
    QString modelo1;                                // template 1 record's MODELO
    int nivelArcano = 0;
    int nivel = 1;                                  // class level
};

// A condition whose "?" marks take `valores` in order.
struct TCondicaoFormas {
    QString texto;
    QStringList valores;
};

// What the template and form blocks read of the rules database.
class IRegrasModelos {
public:
    virtual ~IRegrasModelos() = default;
    // dados.tipo ID of a type name, 0 when none.
    virtual int IdTipo(const QString &nome) = 0;
    // ID and MODELO of the dados.modelo rows meeting the condition, in its order.
    virtual Tabela Modelos(const QString &condicao) = 0;
    // The dados.modelo row with this MODELO as record text of the apply's columns ("" when none).
    virtual QString RegistroModelo(const QString &nome) = 0;
    // The dados.monstro MONSTRO names meeting the condition ("" for all), in name order.
    virtual QStringList Formas(const TCondicaoFormas &condicao) = 0;
    // The dados.monstro row with this MONSTRO as record text of the apply's 32 columns.
    virtual QString RegistroForma(const QString &nome) = 0;
};

// IRegrasModelos over Regras::Banco().
class TRegrasModelosBanco : public IRegrasModelos {
public:
    int IdTipo(const QString &nome) override;
    Tabela Modelos(const QString &condicao) override;
    QString RegistroModelo(const QString &nome) override;
    QStringList Formas(const TCondicaoFormas &condicao) override;
    QString RegistroForma(const QString &nome) override;
};

// What applying a template leaves the page to show.
struct TModeloAplicado {
    bool limitaDV = false;          // QTD_DV set: the page warns
    QString tamanho;                // size word to choose, "" to keep
    QString tendencia1, tendencia2; // alignment words to choose, "" to keep
    bool fixaTendencia = false;     // TENDENCIAF "Sempre": both alignment combos locked
};

namespace ModelosPersona {

inline constexpr const char *Listar = "Click Novamente para listar";
inline constexpr const char *AlertaDV = "Este modelo limita os dados de vida e não é aconselhavel uza-lo em PDJ!";
inline constexpr const char *AlertaMetodo = "Defina o metodo!\rDesejo ou Metamorfose";
inline constexpr const char *AlertaNivelForma =
    "O Modelo só será aplicado, se seu nível for maior ou igual ao da nova Forma";

// Whether the template with this id may be offered in the slot.
bool Oferecido(int id, const TOfertaModelo &o);
// The template list's condition for the creature type's id, the house rule and the
// sources; "" when the house rule (below 0) offers nothing.
QString Condicao(int idTipo, int regra, const QString &fontes);
// The offered names of ID, MODELO rows, after an empty first entry.
QStringList Oferecidos(const Tabela &linhas, const TOfertaModelo &o);

// Method kind of the form buttons: 1 wish, 2 polymorph (either button), 0 none.
int Metodo(bool desejo, bool metamorfose, bool objetos);
// The form list's condition for the kind, the sources, the level rows and the creature type.
TCondicaoFormas CondicaoFormas(int metodo, const QString &fontes, int linhasNivel, const QString &tipo);

// Applies a dados.modelo record to slot 1 or 2 of the open character: id and record,
// the movement table's template row, type and subtypes, the template's hit die.
TModeloAplicado Aplica(int slot, const QString &registro);
// Slot 1 empties both slots; slot 2 only the second. The sheet's ids are written empty.
void Remove(int slot);
// Applies a dados.monstro record as the permanent form; the size word to choose ("" keeps it).
QString AplicaForma(const QString &registro);
// Only the form id goes, here and in the sheet; the rest waits for the save.
void RemoveForma();
// The level values as the sheet's [Niveis] keys.
void GravaNiveis(const TNiveisAjuste &n);

}
