#pragma once
// The creature rules the stat-block builder runs between its own steps: feat slots and the
// feat table (catalogue, template and class rows, then the master's choices), spell-like
// abilities, special attacks and qualities, and the defences of a template's hit-dice rows.
//
//   TPassosCriatura passos(painel);
//   TMontaCriatura m(painel, pagina, &passos);

#include "MontaCriatura.h"

#include <QString>
#include <QStringList>
#include <array>

namespace Criaturas {

// Feat table columns and the slot states.
namespace ColTalentoCriatura {
inline constexpr int Id = 0, Nome = 1, Detalhe = 2, Estado = 3, Colunas = 4;
}
// Rows the feat tables have at least: the pane's slot list is sized on them.
inline constexpr int kLinhasTalento = 70;

// A class feature's detail: the description, its uses per day, its bonus.
QString DetalheClasse(const QString &descricao, const QString &usosDia, const QString &bonus);
// The save text of a special ability: "(Fortitude CD 15 Anula)"; empty without a save.
// dadosVida: racial hit dice and class levels; modificadores: Str .. Cha.
QString TextoTeste(const QString &teste, const QString &habilidade, const QString &efeito, int dadosVida,
                   const std::array<int, 6> &modificadores);
// The damage text: "Dano: 2d6+6"; the strength part drops its fraction and a product of 0
// leaves the die alone.
QString TextoDano(const QString &qtdDado, const QString &dado, const QString &xfor, int modForca, int idClasse);
// Damage reduction text with one more amount and type: one type keeps the higher amount,
// other types are joined with " e ".
QString JuntaReducaoDano(const QString &atual, const QString &rd, const QString &tipo);
// A formula of a data row read as a whole number through the rules' formula reader; a text
// it cannot read gives 0 and a trace line.
int ValorFormula(const QString &formula, int idClasse);
// The hsm rows whose column (ID_MON or ID_MOD) holds the id, appended to the spell-like
// table under the origin; comCirculo adds the row's CIRCULO as an eighth cell.
void AcrescentaMagicas(TEstadoCriatura &e, const QString &coluna, const QString &id, const QString &origem,
                       bool comCirculo = false);

class TPassosCriatura : public IPassosCriatura {
public:
    explicit TPassosCriatura(IPainelCriatura &painel) : m_painel(&painel) {}
    // Without a pane (the allies' builder): no slots offered, no class level box.
    TPassosCriatura() = default;

    void Talentos(TEstadoCriatura &e, int &vagas) override;
    void HabilidadesMagicas(TEstadoCriatura &e) override;
    void TalentosModelo(TEstadoCriatura &e, const QString &idModelo, int &vagas) override;
    void MagicasModelo(TEstadoCriatura &e, const QString &idModelo) override;
    void VagasModelos(TEstadoCriatura &e, int dvAntes, int dvDepois, bool semClasse, bool semMente,
                      QSet<int> &linhasModelo, int &vagas) override;
    void LinhaModeloDv(TEstadoCriatura &e, const TRegistroCriatura &linha) override;
    void Especiais(TEstadoCriatura &e) override;
    void TalentosClasse(TEstadoCriatura &e, int &vagas) override;
    void TalentosEscolhidos(TEstadoCriatura &e, int vagas) override;

private:
    // The class levels the slots count: the pane's level when one is chosen.
    int NiveisContados() const;
    IPainelCriatura *m_painel = nullptr;
};

}
