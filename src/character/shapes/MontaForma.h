#pragma once
// The stat block of a character in a shape, without widgets: the merged statistics, the
// reading page and the two summaries other forms read (the creature summary and the
// ally-kind summary). What it reads outside its inputs comes through TFontesMON, so tests
// answer it and the page gives it the rules database and the benefit sums.
//
//   const Formas::TFormaMontada m = Formas::MontaMON(pedido, personagem, fontes);
//   pagina->MostrarTexto(m.html);

#include "EspeciaisForma.h"
#include "EstatisticasForma.h"

#include <QString>
#include <functional>
#include <optional>
#include <tuple>

namespace Formas {

struct TPedidoMON {
    QString registroMonstro, registroTipo;
    QString metodo, habilidade, linhaFonte;
    int dadosVida = 1;
    Atributos propostos{};
    // A lycanthrope template 61 chosen in the list (never one another build left).
    bool teto18 = false;
    Talentos talentos{};
    Pericias pericias{};
};

// A row of the character's attack list (its computed columns).
struct TArmaPersonagem {
    QString idArma, arma, mao;
    int acertoTotal = 0;
    QString qtdDados, dado;
    int bonusDano = 0;
    QString margem, multiplicador;
};

// The wearer: the mind, training and hit points the shape keeps.
struct TPersonagemMON {
    QString id, nome;
    Atributos atributos{};
    std::array<int, 6> modificadores{};
    int nivel = 1;
    double bba = 0, fort = 0, ref = 0, von = 0;
    int pvMax = 0, pvAtu = 0, pvTmp = 0, pvDd = 0, pvBf = 0, pvDn = 0;
    int deficit = 0;
    QList<std::pair<int, QString>> classes; // level count and hit die
    QString tipo, tendencia1, tendencia2;
    bool armadura = false, escudo = false; // kept in the shape
    bool armaduraReduz = false;            // the worn armour slows ([Imprimir] ARDInf "Reduz")
    int destrezaMaxima = 99, caArmadura = 0, caEscudo = 0;
    QString pvFicha;       // the sheet's hit-point text
    bool formaAtiva = false;
    QString pvGuardado;    // the shape method's stored "PV"
    QString perAllTal;     // the feat ids, comma separated
    int regeneracao = 0;   // the wearer's own fast healing or regeneration (its rules' "<RCA>")
    bool armasMantidas = false; // "ARM_1" kept
    QList<TArmaPersonagem> armas;
};

struct TFontesMON {
    // The kept benefits of one statistic ("<FOR>", "<INI>", ...); none when unset.
    std::function<int(const QString &tipo)> soma;
    // The size modifier to armour class of a size name.
    std::function<int(const QString &tamanho)> acTamanho;
    std::function<QString(const QString &idFonte)> livro;
    // The size row's load factors (CARGA, QUADRUPEDES) of a size name; 1 when unset.
    std::function<std::pair<double, double>(const QString &tamanho)> fatoresCarga;
    // Light, medium and heavy load of a Strength score (dados.carga), 999 each when none.
    std::function<std::array<double, 3>(int forca)> carga;
    // A feat's description (talento DESCRICAO).
    std::function<QString(const QString &idTalento)> descricaoTalento;
    // The plane's name (dados.planos PLANO) of an id.
    std::function<QString(const QString &idPlano)> plano;
    // A kept sum by bonus id, owner key and mode ("<AÇA>", "14", "FRM_7", "M").
    std::function<int(const QString &tipo, const QString &id, const QString &dono, const QString &modo)> somaDe;
    // The size row's grapple and trip terms (AGARRAR, ATROPELAR) of a size name.
    std::function<std::pair<int, int>(const QString &tamanho)> manobrasTamanho;
    // Stores an armour value of the creature as the shape's "<CA>" row of a bonus type
    // ("NAT", "DEF", ...); the armour class then reads its parts from partesCA.
    std::function<void(const QString &abrev, const QString &valor)> armaduraForma;
    // The shape's armour-class bonuses by type, summed under the stacking rules.
    std::function<QList<TBonusCA>()> partesCA;
    // The creature's attack rows (monstro_atq, and the chosen template's) in their order.
    std::function<QStringList(qint64 idMonstro)> ataquesNaturais;
    // The attack-time benefits of a natural attack (its item's, and those of the feats naming
    // it) stored in monster mode under the shape's key for its origin "ATQ_" + record number.
    std::function<void(const QString &beneficios, const QString &origem)> beneficioAtaque;
    // A feat's benefit string (talento BENEFICIOS).
    std::function<QString(const QString &idTalento)> beneficiosTalento;
    // An item row (dados.item) by id.
    std::function<QString(const QString &idItem)> item;
    // Size-dependent dice (modelo_tm) of the creature for a size: count, die and Strength factor.
    std::function<std::optional<std::tuple<QString, QString, double>>(qint64 idMonstro, const QString &tamanho)> modeloTm;
    // The creature's special abilities (dados.especiais, and the chosen template's).
    std::function<QVector<TEspecialForma>(qint64 idMonstro)> especiais;
    // Registers a special the method keeps in the creature's table (monster mode).
    std::function<void(const TEspecialForma &e, const QString &complemento)> registraEspecial;
    // The skill lines of the slot table (nine columns a row) for the form's modifiers and
    // size: the summary's "id:total]" entries, the page's parts and the ranked list.
    std::function<std::array<QString, 3>(QVector<QStringList> &tabela, const std::array<int, 6> &modificadores,
                                         const QString &tamanho)>
        pericias;
    // The creature's spell-like rows (dados.hsm): origin, spell id, frequency, caster level,
    // ability word, kind, class id, circle.
    std::function<QVector<QStringList>(qint64 idMonstro)> similares;
    // Writes the spell-like and spell blocks of those rows into the page being built.
    std::function<void(const QVector<QStringList> &linhas, const std::array<int, 6> &modificadores)> blocoMagias;
    // The distinct feats of a class (classe_niv_tal): name and description.
    std::function<QList<std::pair<QString, QString>>(const QString &idClasse)> talentosClasse;
    // The description of a type or subtype by its name (dados.tipo).
    std::function<QString(const QString &nome)> descricaoTipo;
    // The feats' fixed benefits in monster mode under the shape's key ("FRM_" + id), given
    // the creature's speeds and those in force: the speeds in force and the conditional ones
    // as the benefits left them.
    std::function<std::pair<Deslocamentos, Deslocamentos>(const Deslocamentos &criatura, const Deslocamentos &emVigor,
                                                          const QStringList &idsTalentos)>
        beneficiosTalentos;
    // The creature's picture address (imagens.monstro IMAGEM); only http or https with a host shows.
    std::function<QString(qint64 idMonstro)> imagem;
};

// One line of the attack table the roll and damage forms read, ten columns: item id, name,
// dice count, die, critical multiplier, threat, attack base, attack bonus, damage bonus, text.
using TLinhaAtaqueForma = QStringList;

struct TFormaMontada {
    bool valida = false;
    qint64 idMonstro = 0;
    QString nomeMonstro, tipo, tamanho;
    Atributos atributos{};
    std::array<int, 6> modificadores{};
    int dadosVida = 1, bba = 0, fort = 0, ref = 0, von = 0, iniciativa = 0;
    double nd = 0, espaco = 0, alcance = 0;
    int pvAtual = 0, pvMax = 0, pvCon = 0;
    QString linhaDV, textoPV, movimento, linhaFonte, manobras;
    QList<std::pair<QString, QString>> linhasArmas;  // label and text of each kept weapon
    QList<std::pair<QString, QString>> linhasAtaque; // label and text of each natural attack
    QList<TLinhaAtaqueForma> tabelaAtaques;
    TEspeciaisForma especiais;
    QString qualidades; // defences and special qualities, with their final ", "
    QString pericias, talentos;
    QVector<QStringList> similares; // only under "Alterar Forma"
    TClasseArmadura ca;
    Deslocamentos emVigor{};
    QString html, resumo, resumoAliado;
    QStringList imagens; // the web pictures the page may show
};

TFormaMontada MontaMON(const TPedidoMON &p, const TPersonagemMON &c, const TFontesMON &f);

// The page's texts.
QString TextoAtributos(const Atributos &a);
QString TextoResistencias(int fort, int ref, int von);
// A rating above 1 rounded halves to even; 1 or less keeps its fraction; decimal comma.
QString TextoNivelDesafio(double nd);
QString TextoTesouro(const QString &moedas, const QString &bens, const QString &itens, const QString &tesouros);
QString TextoProgressao(const QString &prog1De, const QString &prog1A, const QString &tamanho, const QString &prog2De,
                        const QString &prog2A, const QString &prog2Tm, const QString &progClas);
QString TextoCarga(const std::array<double, 3> &carga, double fator);

}
