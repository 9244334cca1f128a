#pragma once
// The benefit interpreter: the one routine through which every bonus takes effect.
//
//   Uteis::Beneficio_("<BC>|<BTP>9|<CA>2|<PV>5|", "P", "BC", "MAG_3", 0);   // switched on
//   Uteis::Beneficio_("<BC>|<BTP>9|<CA>2|<PV>5|", "P", "BC-", "MAG_3", 0);  // and back
//
// Owner modes "P" (player character) and "A" (its attack time) take the character
// branch, "M" and "MA" the creature branch. Most tags become benefit rows (SetBEN); the
// others change the character state (EstadoPersonagem(), PersonagemRegras(),
// EstadoBeneficios()), the creature state below, or the tracker's grid cells.
//
// A conditional statement switched off ("BC-") takes back exactly what its "BC" did:
// values that several conditional statements may change (pools, lists, speeds, damage
// reduction, types) are kept as the value before the first of them plus one entry per
// origin, and shown as those entries applied in order to that value.

#include "IFormNiveis.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// Creature movement table: row 2 fixed, row 3 conditional; cells 0 land, 1 swim,
// 2 climb, 3 fly, 4 manoeuvrability, 5 burrow.
namespace ColMovCriatura {
inline constexpr int Terra = 0;
inline constexpr int Nado = 1;
inline constexpr int Escalada = 2;
inline constexpr int Voo = 3;
inline constexpr int Manobra = 4;
inline constexpr int Escavar = 5;
}

struct TEstadoInterpretador {
    // The creature being assembled: its owner key, damage reduction, movement table
    // and surprise flag.
    QString donoCriatura;
    QString reducaoDanoCriatura;
    QVector<QStringList> movimentoCriatura;
    bool surpresaCriatura = false;

    // A value changed by conditional statements: its text before the first of them and
    // one (origin, item) per statement switched on, in order.
    struct Camada {
        QString base;
        struct Item {
            QString origem;
            QString item;
            QString depois; // the value with this entry applied
        };
        QList<Item> itens;
    };
    QHash<QString, Camada> camadas;
    // Attack-list entries a "BC" added, so that its "BC-" removes them.
    QStringList entradasAtaqueCondicionais;
    // Special attacks a "BC" added: origin and name.
    QList<QPair<QString, QString>> ataquesEspeciais;
    // Class summary cells a "<SPC>" switched on changed: origin, row, previous text.
    struct Marca {
        QString origem;
        int linha;
        QString antes;
    };
    QList<Marca> penalidades;
    // How deep "<TAL>" grants have nested.
    int profundidade = 0;
};
TEstadoInterpretador &EstadoInterpretador();

// What the interpreter writes outside the rules engine.
struct TLigacoesBeneficio {
    // An alert for the user (the shell points it at TMensagem::Alerta); until then the
    // error buffer gets it.
    std::function<void(const QString &texto)> alerta;
    // Writes one key of the open character's sheet and saves the sheet.
    std::function<void(const QString &secao, const QString &chave, const QString &valor)> gravaFicha;
    // The levels form, while it exists.
    IFormNiveis *niveis = nullptr;
};
TLigacoesBeneficio &LigacoesBeneficio();

namespace Uteis {

// Interprets a benefit field (statements joined by "@") for one owner.
// modo: "P", "A", "M", "MA"; classe: "BF", "BC", "BC-"; origem: "TAL_12", "ITM_5", ...;
// idClasse: the class whose level NV stands for (0: the character level).
void Beneficio_(const QString &beneficio, const QString &modo, const QString &classe, const QString &origem,
                int idClasse);

// Another character is opened: what conditional statements of the last one left behind
// goes (called by LimpaEstadoPersonagem).
void LimpaBeneficiosPersonagem();
// Another creature is assembled under this owner key: its damage reduction, movement
// table, surprise flag and conditional entries start empty.
void IniciaCriatura(const QString &dono);

// Damage reduction text after one more entry: "5/magia" then "10/magia" gives
// "10/magia"; a bare number adds to every entry's amount (personagem) or changes nothing.
QString MergeDamageReduction(const QString &texto, const QString &valor, bool personagem);

}
