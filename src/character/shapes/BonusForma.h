#pragma once
// The bonuses a character keeps in a shape, without widgets: the panel's list (equipment
// rows, the character's bonuses by origin), the rows kept by themselves (feats, domains,
// synergies, actions, the familiar), the marks and the choice stored. The page writes the
// returned rows as the shape's benefit rows (Uteis::SetBEN, mode "F") and shows the list.
//
//   Formas::TListaBonus l = Formas::MontaBonus(mantidos, equipamento, linhas, fontes);
//   Formas::MarcaBonus(l.linhas, 0, 0);            // row 0's mark: every row
//   const Formas::TEscolhaBonus e = Formas::ConcluiBonus(l);

#include <QList>
#include <QMap>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace Formas {

// Ten columns: mark, value, statistic, type, origin in words, ID_TP, BFC, TIPO (or the
// equipment key), origin key, type abbreviation. Row 0 holds the titles.
using TLinhaBonus = std::array<QString, 10>;
namespace ColBonus {
inline constexpr int Marca = 0, Valor = 1, Em = 2, Tipo = 3, Origem = 4, IdTp = 5, Bfc = 6, Tag = 7, Org = 8,
                     Abrev = 9;
}
inline const QString kMarcaBonus = QStringLiteral("»");

// A row of the character's benefit table: its tag, id, class, origins ("MAG_3,TAL_9,") and
// the values by type abbreviation.
struct TBeneficioPersonagem {
    QString tipo, idTp, bfc, org;
    QMap<QString, QString> valores;
};

// A row the shape keeps: stored as type tipo, id idTp, class bfc, bonus type abrev.
struct TBeneficioForma {
    QString tipo, idTp, bfc, abrev, valor, origem;
    bool operator==(const TBeneficioForma &) const = default;
};

struct TEquipamentoBonus {
    int linhasAtaque = 0; // the items page's attack list, its title row counted
    QString idArmadura, caArmadura, nomeArmadura;
    QString idEscudo, caEscudo, nomeEscudo;
    QString idFamiliar;
};

struct TFontesBonus {
    // The benefit string an active effect of the character's carries (campanha.ativos).
    std::function<QString(const QString &origem)> ativo;
    std::function<QString(const QString &idTalento)> talento; // the feat's BENEFICIOS
    std::function<QString(const QString &idDominio)> dominio; // the domain's BENEFICIOS
    std::function<QString(const QString &idBonus)> abrev;     // dados.bonus ABREV
    std::function<QString(const QString &idBonus)> nome;      // dados.bonus BONUS
    std::function<QString(const QString &idPericia)> pericia; // the skill's name
    // An item of the character: its name and the CUSTOM text holding the tag.
    std::function<std::pair<QString, QString>(const QString &idItem, const QString &tipo)> item;
    QString bonusMestre; // [Grupo] Bonus
};

struct TListaBonus {
    QList<TLinhaBonus> linhas;
    QList<TBeneficioForma> automaticos;
};

// The statistic's word of a tag ("<FOR>" "Força"); a skill by its name; others empty.
QString PalavraEstatistica(const QString &tipo, const QString &idTp, const TFontesBonus &f);
// The familiar's bonus to its master (Uteis::BonusFamiliarMestre) as the shape's row.
std::optional<TBeneficioForma> BonusFamiliar(const QString &idFamiliar);

TListaBonus MontaBonus(const QString &mantidos, const TEquipamentoBonus &e, const QList<TBeneficioPersonagem> &linhas,
                       const TFontesBonus &f);
// A click: a data row switches its mark; row 0's mark column marks or clears every row.
void MarcaBonus(QList<TLinhaBonus> &linhas, int coluna, int linha);

// "Concluir": the kept list (a bonus row by its origin, an equipment row by its key) and the
// rows the shape keeps, the automatic ones with the marked ones.
struct TEscolhaBonus {
    QString mantidos;
    QList<TBeneficioForma> linhas;
};
TEscolhaBonus ConcluiBonus(const TListaBonus &lista);
// The marked rows with every storing column filled.
QList<TBeneficioForma> MarcadosBonus(const QList<TLinhaBonus> &linhas);

}
