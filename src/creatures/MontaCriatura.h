#pragma once
// The stat-block builder without its window: a creature from its catalogue row, hit dice,
// scores, up to two templates and class levels, left in EstadoCriatura(), its bonuses
// in benmon under "Mon_0", its defence lines on a page and its summary.
//
//   TMontaCriatura m(painel, pagina);
//   m.MontaMON({"4", "Zumbi", "21", "8", "15", "6", "10", "7", "", ""});

#include "EstadoCriatura.h"

#include <QString>
#include <QStringList>
#include <QSet>
#include <QVariantList>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

// A weapon slot of the pane: the weapon box's position (0 "Nenhuma", -1 no selection) and
// text, the attack row it stands for (its Tag, -1 a weapon outside the rows) and the text of
// its enhancement box ("OP", "+1" .. "+5", "" none).
struct TSlotArma {
    int indice = -1;
    QString arma;
    int linha = -1;
    QString melhoria;
};

// What the builder reads of the customisation pane and changes in it.
class IPainelCriatura {
public:
    virtual ~IPainelCriatura() = default;
    // Second template box: its text and selected position (0: none).
    virtual QString Modelo2() = 0;
    virtual int Modelo2Indice() = 0;
    // "Extrapolar Regras": templates apply to any type.
    virtual bool Regra() = 0;
    // Class level box ("1" .. "20"): text and position, -1 with no selection.
    virtual QString Nivel() = 0;
    virtual int NivelIndice() = 0;
    virtual void SelecionaNivel(const QString &nivel) = 0;
    // Size box: the user's pick (Tag 1), the computed size (TagString), what it shows.
    virtual int TamanhoTag() = 0;
    virtual void DefineTamanhoTag(int tag) = 0;
    virtual void DefineTamanhoCalculado(const QString &tamanho) = 0;
    virtual QString Tamanho() = 0;
    virtual void MostraTamanho(const QString &tamanho) = 0;
    virtual QString Tendencia1() = 0;
    virtual QString Tendencia2() = 0;
    // Class list: a race with a class of its own joins it; its hit-dice box shows "0".
    virtual void AcrescentaClasse(const QString &nome) = 0;
    virtual void RetiraClasse(const QString &nome) = 0;
    virtual void ZeraDadosVida() = 0;
    // Read by the defence lines.
    virtual QString NomeDado() = 0;      // EdtNome
    virtual bool Feminino() = 0;         // RbNmFem
    virtual bool PvMaximo() = 0;         // ChkPV
    // True when the pane's armour and shield boxes stand for the creature's listed armour and
    // shields (the builder then counts only the boxes); false: the listed ones count.
    virtual bool EscolheDefesas() { return false; }
    virtual int EscudoIndice() = 0;      // CmbESC, 0 "Nenhum"
    virtual QString Escudo() = 0;
    virtual int EscudoBonusIndice() = 0; // CmbESCB, -1 none
    virtual QString EscudoBonus() = 0;
    virtual void HabilitaTendencias(bool sim) = 0;  // LayTends
    // The feat slot box (CmbNTal) offers "1" to vagas and keeps its position.
    virtual void PreencheVagasTalento(int vagas) = 0;
    virtual void Alerta(const QString &texto) = 0;
    // The page's picture address for the creature under its first template ("" none), and
    // whether the campaign chose it; such a picture goes into the pane's campaign picture box.
    virtual QString Imagem(const QString &idCriatura, const QString &idModelo, bool &daCampanha)
    {
        daCampanha = false;
        return {};
    }
    virtual void MostraImagemCampanha(const QString &endereco) {}
    // The skill table: row i the skill of id i (id, name, kind, ranks, key ability, -, racial
    // bonus, synergy bonus, untrained use, -); null for a pane without one.
    virtual QVector<QStringList> *Pericias() { return nullptr; }
    // Skill points spent and available, "(spent/available)" (LbPrc).
    virtual void MostraPontosPericia(const QString &texto) {}
    // Weapon slot 1 or 2 (CmbARM1/CmbARM2 with CmbARM1B/CmbARM2B); no slot by default.
    virtual TSlotArma Arma(int slot) { return {}; }
};

// Where the page goes.
class IPaginaCriatura {
public:
    virtual ~IPaginaCriatura() = default;
    virtual void Carrega(const QString &html) = 0;
    // A page with the web pictures it may show.
    virtual void CarregaComImagens(const QString &html, const QStringList &imagens) { Carrega(html); }
};

// The feats, spell-like abilities and special abilities of a creature, which the creature
// rules fill; until then a build counts no feats and adds none of these.
class IPassosCriatura {
public:
    virtual ~IPassosCriatura() = default;
    // Feat vagas and the creature's own feats (monstro_tal rows of the creature).
    virtual void Talentos(TEstadoCriatura &, int &vagas) {}
    // Spell-like abilities of the creature (hsm rows).
    virtual void HabilidadesMagicas(TEstadoCriatura &) {}
    // Template rows handed on: its feats, spell-like abilities and hit-dice rows.
    virtual void TalentosModelo(TEstadoCriatura &, const QString &idModelo, int &vagas) {}
    virtual void MagicasModelo(TEstadoCriatura &, const QString &idModelo) {}
    // The templates applied: the slots the hit dice give are counted again from the dice
    // they left (dvAntes, dvDepois: racial dice; semClasse: the class levels went), and a
    // template that took the mind away (semMente) leaves only the templates' own feats.
    // linhasModelo follows the rows that stay.
    virtual void VagasModelos(TEstadoCriatura &, int dvAntes, int dvDepois, bool semClasse, bool semMente,
                              QSet<int> &linhasModelo, int &vagas) {}
    virtual void LinhaModeloDv(TEstadoCriatura &, const TRegistroCriatura &linha) {}
    virtual void Especiais(TEstadoCriatura &) {}
    // Class features as feat rows; chosen feats and their benefits; the feat id list.
    virtual void TalentosClasse(TEstadoCriatura &, int &vagas) {}
    virtual void TalentosEscolhidos(TEstadoCriatura &, int vagas) {}
};

namespace Criaturas {
// Rows of a rules statement, every value bound (texts as texts, others as whole numbers);
// columns by their upper-case names.
QVector<TRegistroCriatura> LinhasCriatura(const QString &sql, const QVariantList &valores = {});
// The size table's row (Uteis::SizeRecord) as columns.
TRegistroCriatura RegistroTamanho(const QString &nome);
// The catalogue row's own armour-class rows (deflection, natural, CA_BON of the type CA_OUT
// names) under the owner key, origin "Raça".
void ArmaduraRacial(const TRegistroCriatura &registro, const QString &dono);
// Advancement by size: hit dice (textoDv) at least progDv take the size step to progTamanho
// (its Strength, Dexterity and Constitution changes on the scores the creature has, its
// space and reach, a challenge point from step 6 on). Returns the size record.
TRegistroCriatura AvancoPorTamanho(const QString &textoDv, const QString &progDv, const QString &progTamanho,
                                   QString &tamanho, std::array<int, 6> &atributos, QString &espaco, QString &alcance,
                                   double &nd);
// The origins of a stacking feat's further times, one per row of talentos (ids in column 0)
// beyond the first among the first vagas rows: "TAL_63+", "TAL_63++" for a feat taken
// three times. The gathering counts the first time under "TAL_63". A template's row
// (linhasModelo, by index) gives its feat only to a creature that lacks it: a zombie's
// Toughness, a vampire's Dodge never count again.
QStringList OrigensRepetidas(const QVector<QStringList> &talentos, int vagas, const QSet<int> &linhasModelo = {});
// A template's own benefits under its origin: its damage reduction, then BENEFICIOS.
void BeneficiosModelo(const TRegistroCriatura &modelo, const QString &origem);
// A template's rows for the hit dice (modelo_dv): each row's challenge on ndModelo, its
// defences and qualities through the steps.
void LinhasModeloDv(TEstadoCriatura &e, IPassosCriatura &passos, const QString &idModelo, int dv, double &ndModelo);
// A template's armour by size (modelo_tm): natural armour under the owner key (origin
// "Modelo"), its other benefits under the template's origin.
void ArmaduraModelo(const QString &idModelo, const QString &tamanho, const QString &dono, const QString &origem);
// "; Modelo: " + name + book + page, for the source line.
QString FonteModelo(const TRegistroCriatura &modelo);
// Row 2 of the movement table: the better of rows 0 and 1.
void JuntaMovimento(QVector<QStringList> &movimento);
// Whether a benefit's kind of attack (<TPA>: ALL, ACC melee, AAD ranged, AAR thrown, ATO
// touch, ATD ranged touch) serves an attack of the item's base.
bool TipoDeAtaqueServe(const QString &tipo, const QString &base);
// "+14/+9/+4": the attack and one more for every 5 points of base attack above 5 (four at most).
QString AtaquesIterativos(int ataque, int bba);

// The pieces of the stat block's defence and attack lines that the allies' page shares.
// "3d8 mais 2d12+5": racial dice, class levels, the Constitution part.
QString TextoDadosVida(int dvRaciais, const QString &dado, int niveis, const QString &dadoClasse, int modCon);
// The dice's hit points: the first class level full, the others and the racial dice at
// half the die alternately rounded up, or full when the flags say so. The first
// `niveisCatalogo` class levels are the catalogue's own, whose listed hit points are the
// dice's average: they count as racial dice do (a goblin warrior's 1d8+1 is 5).
int SomaDadosVida(int dvRaciais, const QString &dado, int niveis, const QString &dadoClasse, bool classeCheia,
                  bool racialCheio, int niveisCatalogo = 0);
// "+2 Natural, +1 Deflexão, " from the benefit detail ("NAT>2|DEF>1|"); touch and
// flat-footed take the parts their bonus types count for.
QString PartesBeneficiosCA(const QString &detalhe, int &toque, int &surpresa);
// "+1 Tamanho, -1 Des, ".
QString PartesTamanhoDes(int acCa, int modDes);
// The worn armour by its name and enhancement text ("+2"): its bonus on armour class and
// flat-footed, its part, its id and speed rule (a "Reduz" armour slows all but dwarves).
// Returns its check penalty; nothing without such an item.
int ArmaduraVestida(const QString &armadura, const QString &bonus, const QString &racial, int &ca, int &surpresa,
                    QString &partes, QString &idArmadura, QString &desloca);
// The creature's listed items (monstro_item) with an armour bonus, but the chosen armour and
// shield; armour and shields do not count against touch attacks.
void ItensCA(const QString &idCriatura, const QString &idArmadura, const QString &idEscudo, bool escolheDefesas, int &ca,
             int &toque, int &surpresa, QString &partes);
// The saves bonus of the creature's worn items (a cloak of resistance, a periapt): the best
// item for each save, as resistance bonuses do not stack. Fortitude, Reflex, Will.
std::array<int, 3> SalvasItens(const QString &idCriatura);
// "9m, Voo 18m (Ruim)": row 2 of the movement table with row 3's bonuses.
QString TextoDeslocamento(const QVector<QStringList> &movimento);
// "For 21, Des 8, Con 15, Int 6, Sab 10, Car 7" ("-" for a score the creature lacks).
QString LinhaHabilidades(const std::array<int, 6> &atributos);
// A weapon's attack kind by its BASE: "DF" finesse melee, "D" ranged or finesse, "F" melee,
// "" none; and the ability modifier that kind adds.
QString CodigoAtaque(const QString &base, bool fina);
int ModificadorAtaque(const QString &codigo, const std::array<int, 6> &modificadores);
// An enhancement text ("OP", "+2"): its attack part into ataque, its damage part returned.
int MelhoriaAtaque(const QString &texto, int &ataque);
// Strength on a weapon's damage (melee, thrown or "Reforçado"), its fraction dropped. A
// composite bow adds the bonus up to its Strength rating (forcaArco; negative when the bow is
// made for its wielder).
int ForcaNoDano(const TRegistroCriatura &item, int modForca, double multiplicador, int forcaArco = -1);
// Whether the item is a composite bow, whose Strength rating limits the bonus it deals.
bool ArcoComposto(const TRegistroCriatura &item);
// A template's natural-attack dice for a size (modelo_tm by template id): false without a row.
bool DadoModeloTm(const QString &idModelo, const QString &tamanho, QString &qtd, QString &dado, double &multiplicador);
// "Name complement, Name, " of the special abilities of a kind ("A" attacks, "Q" qualities).
QString TextoEspeciais(const QVector<QStringList> &especiais, const QString &aq);
// The spell-like abilities by period word and uses (20 down to 0), each once; minusculas
// matches the uses text in lower case.
void HabilidadesSimilares(const QVector<QStringList> &magicas, const QStringList &periodos, bool minusculas);
// The spells by level with their difficulties.
void MagiasPorNivel(const QVector<QStringList> &magicas, const std::array<int, 6> &modificadores);
// The feats line: name, or name (detail), of every row with a name.
void LinhaTalentos(const QVector<QStringList> &talentos);
// Plane, environment and climate, organisation lines.
void LinhasOrigem(const TRegistroCriatura &registro, const QString &ambiente, const QString &clima,
                  const QString &organizacao);
// The treasure and advancement texts of a catalogue row.
QString TextoTesouros(const TRegistroCriatura &registro);
QString TextoProgressao(const TRegistroCriatura &registro);
// "Leve até ..Kg | Média .. | Empurrar até ..Kg" by Strength and the size's load factor.
QString TextoCarga(const TRegistroCriatura &tamanho, bool quatroPatas, int forca);
// The skill table's lines (rows 1 to 54 of a pane's table, synergies written into column 7):
// the summary's "id:total]" entries, the page's "Name +total, " parts, the print list's
// "Name total, " of the skills with ranks, and the points spent (custo per skill).
struct TLinhasPericias {
    QString resumo, partes, lista;
    int gastos = 0;
};
// penalidade: the armour-check penalty of the page's parts; esconder: the size's Hide bonus.
// modo: the "<PRC>" sums' owner mode (a shape reads its kept bonuses in "P").
TLinhasPericias LinhasPericias(QVector<QStringList> &tabela, const std::array<int, 6> &modificadores, const QString &dono,
                               int penalidade, int esconder, const std::function<int(int id, int graduacao)> &custo,
                               const QString &modo = QStringLiteral("M"));
// Skill points of the class levels and the racial dice.
int PontosPericiaDisponiveis(const TEstadoCriatura &e, int dvRaciais, int intMod);
// "Descrições dos Talentos:" (each feat once) and "Descrições da Classe:" blocks.
void DescricoesTalentos(const QVector<QStringList> &talentos);
void DescricoesClasse(const TEstadoCriatura &e);
}

struct TArgumentosCriatura {
    QString qtdDv = QStringLiteral("0");
    QString modelo;
    QString atributos[6];  // Str, Dex, Con, Int, Wis, Cha
    QString armadura;
    QString bonus;
};

// What the defence lines leave for the pane's other handlers.
struct TValoresPagina {
    QString titulo;        // the creature title stored with a prepared creature
    int ca = 0, toque = 0, surpresa = 0;
    int penalidade = 0;
    // Troop base values.
    int caTropa = 0, toqueTropa = 0, surpresaTropa = 0, iniBeneficios = 0, dadoClasse = 8;
};

class TMontaCriatura {
public:
    TMontaCriatura(IPainelCriatura &painel, IPaginaCriatura &pagina, IPassosCriatura *passos = nullptr);

    void MontaMON(const TArgumentosCriatura &a);

    const TValoresPagina &Valores() const { return m_valores; }
    // The page text of the last build.
    const QString &Pagina() const { return m_html; }
    // The weapons of the last build's attack lines and slots, a sorted comma list (the
    // pane's feat pickers offer them).
    const QString &ListaArmas() const { return m_armas; }

    // Tests stop a build after a step to see that it leaves things usable.
    std::function<void(int passo)> aposPasso;

private:
    struct Construcao;
    void Le(Construcao &c);
    void Fonte(Construcao &c);
    void LigacaoRaca(Construcao &c);
    void AvancoTamanho(Construcao &c);
    void Classe(Construcao &c);
    void Modelo(Construcao &c, int qual);
    void CaixaTamanho(Construcao &c);
    void BaseComClasse(Construcao &c);
    void NdAvanco(Construcao &c);
    void Movimento(Construcao &c);
    void Subtipos(Construcao &c);
    void SalvasModelo(Construcao &c);
    void NiveisClasse(Construcao &c);
    void Salvas(Construcao &c);
    void Somas(Construcao &c);
    void Pagina(Construcao &c);
    void Manobras(Construcao &c, int bba);
    void EspeciaisEMagias();
    QString QualidadesETalentos(Construcao &c);
    static std::optional<double> NdPorDadosVida(const Construcao &c);
    void Ecologia(Construcao &c, const QString &t1, const QString &t2);
    void Carga(Construcao &c);
    QString Pericias(Construcao &c);
    void Descricoes(Construcao &c);
    // The attack lines of the page and the summary's attack entries ("<ATQ>" .. "</ATQ>").
    QString Ataques(Construcao &c, int bba);

    IPainelCriatura &m_painel;
    IPaginaCriatura &m_pagina;
    IPassosCriatura m_semPassos;
    IPassosCriatura *m_passos;
    TValoresPagina m_valores;
    QString m_html;
    QString m_armas;
};
