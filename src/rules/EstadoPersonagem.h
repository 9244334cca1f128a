#pragma once
// The character state: every value and table of the open character that the character
// engine fills, the benefit interpreter changes and the sheet forms read. One set per
// process, reached through EstadoPersonagem().
//
// Values the rules helpers already kept before this object existed stay where they were
// and are reached from here, never copied:
//   PersonagemRegras()   size step, race and form records, load word, armour-slows flag,
//                        movement table, level, hit dice, base attack, abilities and
//                        modifiers, class summary table (niveisClasse);
//   EstadoBeneficios()   hit-point counters, active origins, armour class word, origin
//                        names and bonus breakdown, temporary Constitution bonus;
//   ActivatableBenefits() the activatable benefit table;
//   Sessao()             vID_PER, vID_CMP, vPDJ, vMontando and the carried choices.
// All table cells are text; readers take their own defaults for numbers.

#include "Beneficios.h"
#include "EstadoRegras.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>

using Tabela = QVector<QStringList>;

// Columns of the class summary table (PersonagemRegras().niveisClasse): row 0 holds the
// headings, then one row per class of the character.
namespace ColResumoClasse {
inline constexpr int ID = 0;        // class id
inline constexpr int NV = 1;        // levels in the class
inline constexpr int TipoConj = 2;  // "A" arcane, "D" divine, "M" maneuvers, "P" psionic, "" none
inline constexpr int NivelConj = 3; // caster level, "" for none
inline constexpr int Circulo = 4;   // highest circle at that caster level
inline constexpr int Nome = 5;      // class name
inline constexpr int Penalidade = 6; // "S" counts for the multiclass penalty, "N" not
inline constexpr int DV = 7;        // "d" + hit die
inline constexpr int AtrConj = 8;   // casting ability ("Int", "Sab", "Car", ...)
inline constexpr int Colunas = 9;
}

// Level table: row 0 heading ("", "DV", "NV", "Classe", "PV"), row n the class taken at
// character level n.
namespace ColNivel {
inline constexpr int IdClasse = 0;
inline constexpr int Nivel = 1;
inline constexpr int NivelClasse = 2;
inline constexpr int Classe = 3;
inline constexpr int PV = 4;
inline constexpr int Colunas = 5;
}

// Skill table: row 0 empty; 2 × level + 4 cells per row.
namespace ColPericia {
inline constexpr int Id = 0;
inline constexpr int Nome = 1;
inline constexpr int Graduacoes = 3; // total ranks; cells 2 and 4 as stored
inline constexpr int PrimeiroNivel = 5; // ranks bought at level 1, then 2, ...
}

// Language table: row 0 heading ("ID", "Idioma", "Origem").
namespace ColIdioma {
inline constexpr int Id = 0;     // "" while still to be chosen
inline constexpr int Nome = 1;   // "* Escolher *" while still to be chosen
inline constexpr int Origem = 2; // "Básico", "Automático", "Secreto", "Bônus de Int", ...
}

// Feat table: row 0 holds the titles, row n is slot n of the sheet's [Talentos].
namespace ColTalento {
inline constexpr int Id = 0;         // "ID_TAL"
inline constexpr int Origem = 1;     // "Origem"
inline constexpr int Texto = 2;      // "Talentos ou Habilidades"
inline constexpr int Tipo = 3;       // "Tipo"
inline constexpr int Edita = 4;      // "Edita": "S", "N" or a caster-level code
inline constexpr int IdTB = 5;       // "ID_TB"
inline constexpr int DV = 6;         // "DV": character level of the row
inline constexpr int TextoClasse = 7; // class-specific text (ClassFeatureText)
inline constexpr int Extra = 8;
inline constexpr int UsosDia = 9;
inline constexpr int Colunas = 10;
}

// Spell-like ability tables: ten cells per row.
namespace ColHabMagica {
inline constexpr int Fonte = 0;    // source prefix + id ("TAL12", "RAC3", ...)
inline constexpr int IdMagia = 1;
inline constexpr int UsosDia = 2;  // count, maybe more text, or "sempre ativa"
inline constexpr int NivelConj = 3;
inline constexpr int Atributo = 4;
inline constexpr int Tipo = 5;
inline constexpr int IdClasse = 6;
inline constexpr int Circulo = 7;
inline constexpr int Restantes = 8; // uses left today
inline constexpr int Beneficio = 9;
inline constexpr int Colunas = 10;
}

// Special quality tables: eleven cells for the character, the first five for a creature.
namespace ColQualidade {
inline constexpr int Id = 0;   // dados.especiais id, feat id + 10000, or ""
inline constexpr int AQ = 1;   // "Q" quality, "A" special attack
inline constexpr int Nome = 2;
inline constexpr int Complemento = 3;
inline constexpr int Beneficio = 4;
inline constexpr int Resistencia = 5; // "REF", "FORT", "VON" or ""
inline constexpr int CD = 6;
inline constexpr int Efeito = 7;      // "Anula", "Reduz", "Desacredita" or ""
inline constexpr int QtdDados = 8;
inline constexpr int Dado = 9;
inline constexpr int BonusDano = 10;
inline constexpr int Colunas = 11;
inline constexpr int ColunasCriatura = 5;
}

// Element spell modifiers: caster-level bonus, difficulty bonus, element, origin key, "BF"/"BC".
namespace ColElemento {
inline constexpr int NC = 0;
inline constexpr int CD = 1;
inline constexpr int Elemento = 2;
inline constexpr int Origem = 3;
inline constexpr int Classe = 4;
inline constexpr int Colunas = 5;
}

// Rows of the movement table (PersonagemRegras().movimento), 7 × 7 cells; cells of rows
// 0..3: 0 land, 1 swim, 2 climb, 3 fly, 4 manoeuvrability, 6 burrow (row 0 only).
namespace LinhaMovimento {
inline constexpr int Raca = 0;       // race or form
inline constexpr int Modelo = 1;     // template
inline constexpr int Fixo = 2;       // fixed result
inline constexpr int Condicional = 3;
inline constexpr int Origens = 5;    // origins applied: land, swim, climb, -, burrow
inline constexpr int Escavar = 6;    // cell 1 read as burrow, cell 2 burrow from benefits
inline constexpr int Linhas = 7;
inline constexpr int Colunas = 7;
}

struct TEstadoPersonagem {
    // --- Rules records (record text of one row each, kept whole). Race and form: PersonagemRegras().
    QString registroModelo;     // dados.modelo, first template
    QString registroModelo2;    // dados.modelo, second template
    QString registroPersonagem; // campanha.personagem row of the character

    // --- Tables.
    Tabela niveis;       // level table (ColNivel)
    Tabela pericias;     // skill table (ColPericia)
    Tabela idiomas;      // language table (ColIdioma)
    QString idiomasEscolha; // choosable language names, comma list, sorted
    Tabela talentos;     // feat table (ColTalento)
    QString PerAllTal;   // feat ids of the character, sorted comma list
    QString PerAllItm;   // rules-database ids of the carried items, comma list
    Tabela itens;        // item table: sixteen texts per carried item row
    Tabela totaisPericias; // skill totals
    Tabela habilidadesMagicas;  // spell-like abilities (ColHabMagica)
    Tabela qualidadesEspeciais; // special qualities and attacks (ColQualidade)
    Tabela modificadoresElemento; // element spell modifiers (ColElemento)
    Tabela alvos;        // combat target array
    bool grupo = false;  // group flag of the target list

    // --- Identity.
    QString PerNome;
    bool naoJogador = false; // the character is the master's (TP "PDM")
    QString dominios;        // comma list
    QString divindade;
    QString organizacoes;
    QString tendenciaLei = QStringLiteral("Neutro");   // "Leal", "Neutro", "Caótico"
    QString tendenciaMoral = QStringLiteral("Neutro"); // "Bom", "Neutro", "Mau"
    QString notaExcecoes; // rules the character breaks, kept until the advancement page saves

    // --- Point pools of the benefit interpreter ([Persona] PFE, PDA, MAC, DEP, LID).
    int PFE = 0;
    int PDA = 0;
    int MAC = 0;
    int DEP = 0;
    int LID = 0;

    // --- Race, form and templates ("" or 0 means none).
    QString idRaca;
    QString idForma;
    QString tipoForma; // "Desejo", "Metamorfose", "Objetos"
    QString idModelo;
    QString idModelo2;
    QString nomeRaca;
    QString idMonstroRaca;
    int dadosVidaRaciais = 0;
    QString tipoCriatura;     // dados.tipo name
    QString subtiposCriatura; // names joined by ","
    QString espacoAlcance;    // ESPACO "/" ALCANCE
    int categoriaIdade = -1;  // -1 until the age is read
    QString reducaoDano;      // entries "amount/kind" joined by ","
    QString resumoCombate;    // the last recalculation's combat summary, the sheet's source
    std::array<int, 6> atributosImpressos{10, 10, 10, 10, 10, 10};
    std::array<int, 6> modificadoresImpressos{0, 0, 0, 0, 0, 0}; // [Imprimir] BFor .. BCar

    // --- Level (the level itself: PersonagemRegras().nivel).
    int nivelSimulado = 1;
    int ajusteNivel = 0;
    int nivelMaximo = 0;
    bool simulacaoAtiva = false;
    int deslocamentoNegativo = 0; // negative-level offset
    int nivelEfetivo = 0;
    QString ultimaClasse;

    // --- Base values (base attack: PersonagemRegras().bba).
    double bbaClasse = 0;
    double baseFort = 0;
    double baseRef = 0;
    double baseVon = 0;
    QString proficienciaArmas;      // codes SIM, UIM, COM, UOM, EXÓ and weapon item ids
    QString proficienciaArmaduras;  // LEV, MED, PES, ESC, TSC
    int nivelArcano = 0;
    int nivelDivino = 0;
    int nivelPsionico = 0;
    int nivelManobras = 0;
    int circuloArcano = 0;
    int circuloDivino = 0;
    int circuloPsionico = 0;
    int circuloManobras = 0;
    int nivelConjCombinado = 0; // combined caster level of class 327
    QString classesManobra;     // comma list
    QString disciplinas;        // comma list
    int pontosPoderMax = 0;
    int pontosPoder = 0;
    // Abilities before the derived values; current ones: PersonagemRegras().atributos.
    std::array<int, 6> atributosBase{10, 10, 10, 10, 10, 10};

    // --- Worn armour and shield (armour class word: EstadoBeneficios().classeArmadura).
    QString idArmadura;
    QString idEscudo;
    int penalidadeArmadura = 0;
    int penalidadeEscudo = 0;
    int destrezaMaxima = 99; // 99: no limit
    bool escudo45 = false;   // the worn shield's abilities hold 45: it sets no Dexterity limit
    QString linhaStatus;     // "NEP: 5 - Humano - Guerreiro 5", full length (RESUMO keeps 99)

    // --- Load and derived values (load word: PersonagemRegras().carga).
    double multiplicadorCarga = 1;
    QString textoCarga;
    QString registroTamanho;
    QString mensagemDestreza;
    double pesoCarregado = 0;
    int penalidadeCarga = 0; // 6 heavy, 3 medium
    bool itemFuria = false;  // an item grants rage
    int bonusConhecimento = 0;
    int valorPoder = 0;
    int iniciativa = 0;
    // The current speeds (movement row 2) before the last full recalculation lowered them
    // for the load, and as it left them: the next run starts again from the first.
    QStringList deslocamentoSemCarga;
    QStringList deslocamentoComCarga;

    // --- Changed by the benefit interpreter.
    QString magiasConcedidas;  // spell ids, sorted comma list
    QString periciasClasse;    // skill ids, sorted comma list
    QString textoEscolher;     // take-ten sentences
    int regeneracao = 0;
    int ajusteMetamagia = 0;
    QString metamagiasAtivas;  // feat ids
    QString beneficiosAtaque;  // "<ORG>..</ORG><BENEFICIOS>..</BENEFICIOS>," entries
    double multiplicadorDano = 1;
    QString comandoMagiaArma;
    bool surpresa = false;

    // --- Flags.
    bool dominio = false;        // a race, template or class row speaks of "domínio"
    bool fichaAlterada = false;  // a full recalculation also rewrites rows and the sheet
    bool recarregarNiveis = false;
    bool recarregarIdentidade = false;
    bool recarregarMagias = false;
    bool sinergiaPendente = true;

    // --- The advancement page's change log: notes about the edit under way (dice rolled,
    // feats forced, alignment warnings) and lines queued for the next save's log.
    QString logPendente;
    QString logConfirmado;

    // Written by ClassLevelFeats for the gatherers: "(3/dia)" and the like.
    QString sufixoNivel;

    // --- Read by the prerequisite checks: feats counted by kind, and spell resistance.
    int talentosGuerreiro = 0;
    int talentosMetamagicos = 0;
    int talentosCriacao = 0;
    int talentosMetapsionicos = 0;
    int resistenciaMagia = 0;
    bool imuneCritico = false; // cannot take critical hits
    QString sinergiasCondicionais; // "condition, " texts the synergy pass found, kept with it

    bool operator==(const TEstadoPersonagem &) const = default;
};

// The one character state of this process.
TEstadoPersonagem &EstadoPersonagem();

// The creature tables of spell-like abilities and special qualities (the current
// creature's, ally's or shape's), emptied by their owners before a creature is rebuilt.
struct TEspeciaisCriatura {
    Tabela habilidadesMagicas; // ColHabMagica
    Tabela qualidadesEspeciais; // ColQualidade, five cells
};
TEspeciaisCriatura &EspeciaisCriatura();

namespace Uteis {

// Back to a cleared character: every value above, PersonagemRegras(), the character part
// of EstadoBeneficios() (the sheet and tracker links stay), the activatable benefit
// table, what the benefit interpreter keeps of the last character's conditional
// statements. Tables get their heading rows; the movement table is 7 × 7 empty cells.
void LimpaEstadoPersonagem();

// The carried choices, kept in Sessao().vPendentes: rows ("Atributo", ability, level) and
// (feat name, level, ""), filled by the forms that offer the choice and applied and
// emptied by the feat step.
QList<QStringList> &EscolhasPendentes();

// Owner key of the open character's benefit rows: "PDJ_" + vID_PER.
QString DonoPersonagem();

// Who is acting for the spell-like ability and quality routines: "Ficha" the open
// character's sheet; "Aliados", "Forma" or "" (the master's creatures) a creature.
QString &DonoAtuante();

// The benefit interpreter as the rules helpers call it: text, owner mode ("P", "A", "M",
// "MA"), class ("BF", "BC", "BC-"), origin key, class id. It starts as Uteis::Beneficio_;
// tests may set a fake; while it is empty the call does nothing.
using FuncaoBeneficio = std::function<void(const QString &beneficio, const QString &modo, const QString &classe,
                                           const QString &origem, int idClasse)>;
FuncaoBeneficio &GanchoBeneficio();

}
