#pragma once
// The race block of the identity page without widgets: the condition of the race list,
// and applying a chosen race to the open character in memory (race values, size, starting
// age, height and weight, alignment, movement, level adjustment and levels, the racial
// hit-dice rows, their experience, and the race's feats). The page then has the engine
// complete the feats and rebuild the languages, and lays itself out again.
//
//   TResultadoRaca r = Racas::Aplica(pagina, servicos);
//   if (r.estado == TResultadoRaca::Aplicada) { show r.idade, r.tamanho, r.niveis ... }
//
// The rules are read through IRegrasRaca with bound values; the sheet and the campaign
// config through their stores.

#include "AjusteNivel.h"
#include "IniStore.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

using Tabela = QVector<QStringList>;

// What the race block reads of the rules database.
class IRegrasRaca {
public:
    virtual ~IRegrasRaca() = default;
    // The dados.vracas row whose RACA is this name, as record text of the columns the
    // apply reads ("" when none).
    virtual QString Registro(const QString &nome) = 0;
    // dados.raca ALTURA, ALTURAF, PESO, PESOF, ADULTO, VELHO, IDADE_INICIAL of a race id,
    // as record text.
    virtual QString Medidas(const QString &idRaca) = 0;
    // The column of the race's starting-age dice a class uses (1 to 3).
    virtual int ColunaIdade(const QString &idClasse) { return 1; }
    // dados.xppo XP of a level ("" when none).
    virtual QString LimiarXP(int nivel) = 0;
    // dados.monstro_tal ID_TAL and TIPO of a creature, at most `maximo` rows, in id order.
    virtual Tabela TalentosCriatura(const QString &idMonstro, int maximo) = 0;
    // A feat's name.
    virtual QString NomeTalento(const QString &idTalento) = 0;
};

// IRegrasRaca over Regras::Banco().
class TRegrasRacaBanco : public IRegrasRaca {
public:
    QString Registro(const QString &nome) override;
    QString Medidas(const QString &idRaca) override;
    int ColunaIdade(const QString &idClasse) override;
    QString LimiarXP(int nivel) override;
    Tabela TalentosCriatura(const QString &idMonstro, int maximo) override;
    QString NomeTalento(const QString &idTalento) override;
};

// What the page holds when the race is applied.
struct TPaginaRaca {
    QString escolhida;            // CmbRac's chosen text, "" when nothing is chosen
    QString idade, altura, peso;  // filled only when empty
    bool tendencia1 = false, tendencia2 = false; // an alignment item is chosen
    TFontesAjuste ajuste;         // the race's part is taken from the new record
    QString xp;                   // the advancement page's EdtXP
};

struct TServicosRaca {
    IRegrasRaca *regras = nullptr;
    IniStore *ficha = nullptr; // the character sheet
    IniStore *conf = nullptr;  // the campaign config
    bool campanha = false;
    QString idPer;
    std::function<void()> LerConf;   // reloads the campaign config store
    std::function<bool()> GravaConf; // sends this copy's changes of it
    std::function<int(int)> RollDie;
    std::function<QString()> Hoje;   // "dd/mm/yyyy"
};

struct TResultadoRaca {
    enum Estado { SemEscolha, Mesma, Aplicada };
    Estado estado = SemEscolha;
    std::optional<QString> idade, altura, peso; // filled fields
    QString tamanho;                // the size word to choose, "" to keep the choice
    QString tendencia1, tendencia2; // alignment words to choose, "" to keep
    TNiveisAjuste niveis;           // EdtAjuste, EdtNEP
    QString nv;                     // EdtNV
    std::optional<QString> xp;      // the raised experience, for EdtXP
    QString erro;                   // the campaign config could not be stored
};

namespace Racas {

inline constexpr int MaxTalentos = 20;
inline constexpr const char *Humano = "1";

// The race list's condition, built from whole numbers only: allowed sources (empty: all),
// the campaign's race kind (1 basic, 2 without adjustment, 3 up to an effective level,
// other: all), the effective-level cap and the banned ids.
QString Condicao(const QString &fontes, int racTP, const QString &nep, const QString &banidas);

// "Humanoide - Anão": the class text of a racial hit-die row while the race is new.
QString Rotulo(const QString &tipo, const QString &raca);

TResultadoRaca Aplica(const TPaginaRaca &p, const TServicosRaca &s);

}
