#pragma once
// The bestiary's customisation pane without its window: the boxes the game master tunes
// (hit dice, scores, name, sex, alignment, templates, class and level, size, maximum hit
// points), what opening a creature puts in them, and the rebuild every change runs. The
// form's tab shows these boxes and forwards its widgets' changes to the handlers.

#include "CriaturasPreparadas.h"
#include "ModelosAplicaveis.h"
#include "MontaCriatura.h"
#include "NomesCriatura.h"
#include "PassosCriatura.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

namespace Bestiario {

// One combo box: its entries and the selected position (-1: none).
struct TCaixa {
    QStringList itens;
    int indice = -1;

    QString Texto() const { return indice >= 0 && indice < itens.size() ? itens.at(indice) : QString(); }
    bool Selecionada() const { return indice >= 0 && indice < itens.size(); }
    // Selects the entry equal to texto; no selection when there is none.
    bool Seleciona(const QString &texto)
    {
        indice = int(itens.indexOf(texto));
        return indice >= 0;
    }
};

// Where the pane reads what is not in the local rules database.
struct TFontesPainel {
    // A key of the prepared creatures' store (a copy of the combat document of its own).
    std::function<QString(const QString &secao, const QString &chave)> ini;
    // A shared creature's row (schema "comum"), by id; empty when none.
    std::function<TRegistroCriatura(qint64 id)> criaturaComum;
    // The campaign the pane works for (0: none).
    std::function<qint64()> campanha;
    // IMAGEM of the first row of an imagens table meeting the condition; unset: no picture.
    std::function<QString(const QString &tabela, const QString &condicao)> imagem;
    // A key of the character sheet's [Magias]; the campaign's source list. Unset: none.
    std::function<QString(const QString &chave)> magiasFicha;
    std::function<QString()> fontesCampanha;
};

// Fills a skill table (rows by skill id, see TPainelBestiario::pericias) with every skill
// of the rules and, for a catalogue creature, its own ranks, kinds and racial bonuses.
void TabelaPericias(QVector<QStringList> &pericias, qint64 criatura, bool catalogo);

// The weapon boxes' entries: "Nenhuma", then the rules' weapons by name.
QStringList ArmasDoPainel();
// The armour and shield boxes' entries: "Nenhum", then the rules' armours (shields) by name,
// so that every choice is a row the builder finds.
QStringList ArmadurasDoPainel();
QStringList EscudosDoPainel();
// The skill box's entries: the rules' skills (ids 1 to 54) by name.
QStringList PericiasDoPainel();
// The armour (or shield) a catalogue creature opens with: its first listed item that is an
// entry of the box, with its enhancement ("+1" for BONUS 1, "" none); empty when it lists none.
std::pair<QString, QString> ArmaduraDaCriatura(qint64 criatura, const QStringList &armaduras);
// The weapon slots a catalogue creature opens with: its first manufactured weapon in slot 1,
// the next one of another name in slot 2, each with its attack row's number (the builder's
// numbering) and its enhancement ("OP" for a masterwork row); natural attacks are skipped.
void SlotsDaCriatura(qint64 criatura, TSlotArma encaixes[2], const QStringList &armas);

// The class names of the class box, in the design's order (the empty "none" first).
const QStringList &ClassesDoDesenho();

// The hit-dice entries of a creature row: its own dice, then its advancement.
QStringList ListaDadosVida(const TRegistroCriatura &criatura, bool estendida);
// Scores by a class's ability priority ("213456") plus the creature's own columns.
std::array<int, 6> AtributosPorPrioridade(const QString &prioridade, const std::array<int, 6> &ajustes, bool padraoSemDigitos);
// The scores raised by advancement: missing points, odd highest scores first.
std::array<int, 6> DistribuiAumentos(std::array<int, 6> valores, int faltam);
// The size named in a creature title ("Ogro (Grande)"), or none.
std::optional<QString> TamanhoDoTitulo(const QString &titulo);

class TPainelBestiario : public IPainelCriatura {
public:
    TPainelBestiario(IPaginaCriatura &pagina, TFontesPainel fontes);

    // The boxes.
    TCaixa CmbCria, CmbMod, CmbMod2, CmbDV, CmbTend1, CmbTend2, CmbTamanho, CmbCLA, CmbNV;
    // The feat slot the master is choosing for ("1" .. the creature's slots).
    TCaixa CmbNTal;
    // The feat list ("Escolha", then the rules' feats) or, for a fixed feat, the free edit;
    // the sub-option list a feat's benefits name or its free edit; the prompt of no slot.
    TCaixa CmbTAL, CmbTalTp;
    QString EdtTal, EdtTalTp, promptTal;
    bool cmbTalVisivel = true, cmbTalTpVisivel = false;
    QString EdtNome;
    bool RbNmFem = false;
    bool ChkRegra = false, ChkPV = false;
    QString atributos[6];   // EdtFor .. EdtCar
    int tamanhoTag = 0;     // 1: the size box was set by hand or restored
    QString tamanhoCalculado;
    // The organisation of a group (first entry: a single creature).
    TCaixa CmbOrg;
    // The weapon slots and their enhancement boxes; a slot's attack row (its Tag, -1 none).
    TCaixa CmbARM1, CmbARM1B, CmbARM2, CmbARM2B;
    int tagArm1 = -1, tagArm2 = -1;
    // Armour and shield ("Nenhum" first) with their enhancement boxes.
    TCaixa CmbARD, CmbARDB, CmbESC, CmbESCB;
    // The skill being edited, its ranks as typed and its racial bonus ("Racial: +4", "" hidden).
    TCaixa CmbPRC;
    QString EdtGrd, LbPrcRac;
    // Skills and feats can be edited (a mindless creature without class advancement cannot).
    bool layPrc = true, layTal = true;
    // The skill table: row i is skill id i (id, name, kind, ranks, key ability, -, racial
    // bonus, -, untrained use, -).
    QVector<QStringList> pericias;
    // The meaning of the name, word by word.
    QString LbSig;
    // The name panel: shown or not, and its filters (the sex is RbNmFem).
    bool PNome = false;
    TFiltroNome filtroNome;
    // What the tab shows or enables.
    bool cmbDvAtivo = false, layCla = false, layArd = false, btnAdds = false, tendencias = true, layTamanho = false;
    std::function<void(const QString &)> alerta;
    // Raised after each build, for the tab to refresh its widgets from the boxes.
    std::function<void()> mudou;

    // Which row is open: "dados" (catalogue) or "comum" (shared), the prepared creature
    // number, the troop section.
    QString banco = QStringLiteral("dados");
    QString numeroPreparada, secaoTropa;

    // Opens a list row: resets the boxes, reads the creature by its id and schema and loads
    // it. False when there is no such creature (nothing changes then).
    bool Abre(const QString &banco, qint64 id, const QString &numeroPreparada, const QString &secaoTropa);

    // Handlers of the boxes.
    void CmbCriaChange();
    void CmbDVChange();
    void EdtIntChange();
    void CmbModChange();
    void CmbMod2Change();
    void CmbCLAChange();
    void CmbTamanhoExit();
    // Feat slot chosen, feat picked from the list or typed, sub-option picked.
    void CmbNTalChange();
    void CmbTALChange();
    void EdtTalChange();
    void CmbTalTpChange();
    // A skill chosen in CmbPRC: its ranks and racial bonus into EdtGrd and LbPrcRac. No build.
    void CmbPRCChange();
    // The ranks typed for the chosen skill; a value that is no whole number from 0 to 99 is
    // refused with the reason and changes nothing.
    void EdtGrdChange();
    // "Extrapolar Regras" changed: the hit-dice list and the class row follow it.
    void RegraMudou();
    void DefineModelos();
    // The name panel's button: the first press opens the panel (and stops there when the
    // creature already has a name); a press with the panel open draws a name.
    void BtnNmSortClick();
    // A filter of the name panel changed: a new draw.
    void CmbNmRacChange();

    // The prepared creature as the pane holds it now, and its skill and feat texts.
    TCriaturaPreparada Preparada() const;
    QString TextoPRC() const { return EscrevePRC(pericias); }
    QString TextoTAL() const;

    TMontaCriatura &Montador() { return m_monta; }

    // IPainelCriatura.
    QString Modelo2() override { return CmbMod2.Texto(); }
    int Modelo2Indice() override { return CmbMod2.indice < 0 ? 0 : CmbMod2.indice; }
    bool Regra() override { return ChkRegra; }
    QString Nivel() override { return CmbNV.Texto(); }
    int NivelIndice() override { return CmbNV.indice; }
    void SelecionaNivel(const QString &nivel) override { CmbNV.Seleciona(nivel); }
    int TamanhoTag() override { return tamanhoTag; }
    void DefineTamanhoTag(int tag) override { tamanhoTag = tag; }
    void DefineTamanhoCalculado(const QString &t) override { tamanhoCalculado = t; }
    QString Tamanho() override { return CmbTamanho.Texto(); }
    void MostraTamanho(const QString &t) override { CmbTamanho.Seleciona(t); }
    QString Tendencia1() override { return CmbTend1.Texto(); }
    QString Tendencia2() override { return CmbTend2.Texto(); }
    void AcrescentaClasse(const QString &nome) override;
    void RetiraClasse(const QString &nome) override;
    void ZeraDadosVida() override;
    QString NomeDado() override { return EdtNome; }
    bool Feminino() override { return RbNmFem; }
    bool PvMaximo() override { return ChkPV; }
    bool EscolheDefesas() override { return true; }
    int EscudoIndice() override { return CmbESC.indice; }
    QString Escudo() override { return CmbESC.Texto(); }
    int EscudoBonusIndice() override { return CmbESCB.indice; }
    QString EscudoBonus() override { return CmbESCB.Texto(); }
    void HabilitaTendencias(bool sim) override { tendencias = sim; }
    void PreencheVagasTalento(int vagas) override;
    void Alerta(const QString &texto) override
    {
        if (alerta)
            alerta(texto);
    }
    QString Imagem(const QString &idCriatura, const QString &idModelo, bool &daCampanha) override;
    QVector<QStringList> *Pericias() override { return &pericias; }
    void MostraPontosPericia(const QString &texto) override { LbPrc = texto; }
    TSlotArma Arma(int slot) override;
    // Skill points spent and available, as the builder last wrote them.
    QString LbPrc;
    void MostraImagemCampanha(const QString &endereco) override
    {
        imagemCampanha = endereco;
        imagemCampanhaNova = true;
    }
    // The campaign's picture the last build found, for the picture box; the form takes it
    // once (imagemCampanhaNova), so that what the master types is not overwritten.
    QString imagemCampanha;
    bool imagemCampanhaNova = false;

private:
    void Carrega();
    void Restaura();
    // The feat of the chosen slot stored, the creature built, the sub-option controls set.
    void EscolheTalento(const QString &nome, bool digitado);
    void Constroi();

    TFontesPainel m_fontes;
    Criaturas::TPassosCriatura m_passos;
    TMontaCriatura m_monta;
    // Catalogue templates in name order.
    QVector<Regras::TModeloCatalogo> m_modelos;
    // The creature's own type: a template changes the state's type record as it builds.
    TRegistroCriatura m_tipo;
    // What the opened prepared creature held: the boxes this pane has not got keep it.
    TCriaturaPreparada m_salvo;
};

}
