#pragma once
// Benefit gathering: every source of bonuses of the open character (the master's grant,
// traits, flaws, domains, feats and class features, carried items, their abilities and
// materials) or of a creature is handed on, fixed benefits to the interpreter
// (GanchoBeneficio, class "BF"), conditional ones to the activatable benefit table,
// special qualities and spell-like abilities to their tables. Nothing is deleted here.
//
//   Uteis::FontesSeparar() = &fontes;   // traits, attack names
//   Uteis::SepararBeneficios();
//   Uteis::SepararBenMon({dominios, "12,40", "7", "Mon_0"});

#include <QString>
#include <QStringList>
#include <functional>

// What the gathering reads outside the rules engine: the shared traits and flaws on the
// application server and the items form's attack list.
class IFontesSeparar {
public:
    virtual ~IFontesSeparar() = default;
    // ID, BENEFICIOS, AUTOMACAO, MAX and ID_ACAO of the first trait (tipo 0) or flaw (1)
    // of exactly that name, as record text ("" when none).
    virtual QString Caracteristica(int tipo, const QString &nome) = 0;
    // Column 1 of the attack list, rows 1 to the last.
    virtual QStringList NomesAtaque() = 0;
};

// Traits read through a query routine of the facade (banco, tabela, campos, condicao):
// the name goes into the condition only as one quoted literal, which the server's gate
// binds; the attack names come from a function of the items form.
class FontesSepararConsulta : public IFontesSeparar {
public:
    using Consulta = std::function<QString(const QString &banco, const QString &tabela, const QString &campos,
                                           const QString &condicao)>;
    FontesSepararConsulta(Consulta consulta, std::function<QStringList()> ataques = {});
    QString Caracteristica(int tipo, const QString &nome) override;
    QStringList NomesAtaque() override;

private:
    Consulta m_consulta;
    std::function<QStringList()> m_ataques;
};

// A creature's sources, as its caller knows them.
struct TFontesCriatura {
    QString dominios;  // comma list of dados.dominio ids ("" for a stat block)
    QString talentos;  // comma list of dados.talento ids
    QString idClasse;  // dados.classe id; "", "0" or no number: none
    QString dono;      // owner key: "Mon_0", "CRI_3", "Tropa_2_5", ...
};

namespace Uteis {

// Where the gathering reads traits and attack names; null reads none.
IFontesSeparar *&FontesSeparar();

// The open character (sheet [Grupo], [Persona], [Espaco]; the feat table; the item
// table EstadoPersonagem().itens). Column 9 of the feat table gets the daily uses.
void SepararBeneficios();

// A creature: owner mode "M"; items only while Sessao().CallingFormName is "FrmINI",
// from the initiative document's record of the combatant in the grid's current row.
void SepararBenMon(const TFontesCriatura &criatura);

}
