#pragma once
// The creature editor without its window: every field under its control's name, the four
// row lists (attacks, feats, special abilities, skills), the two choice lists and the
// loading of a creature into them, from the catalogue or from the user's own shared
// creatures. The loaded creature is the editor's own record: the bestiary pane's creature
// (EstadoCriatura) is never touched.
//
//   EditorCriatura::TEditor e(EditorCriatura::LeituraDoBanco());
//   e.FormShow();  e.TShowTimer(idUsuario);
//   e.CmbBasearChange(e.IndiceBasear("Ogro"));   // fields and lists now hold the Ogro

#include "EstadoCriatura.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>
#include <functional>
#include <optional>

namespace EditorCriatura {

// A list field: its entries and the one chosen (-1: none).
struct TEscolhaCampo {
    QStringList itens;
    int indice = -1;
    QString Texto() const { return indice >= 0 && indice < itens.size() ? itens.at(indice) : QString(); }
    bool Escolhida() const { return indice >= 0 && indice < itens.size(); }
    // The entry equal to the text; none when there is none.
    bool Escolhe(const QString &texto)
    {
        indice = int(itens.indexOf(texto));
        return indice >= 0;
    }
};

// One of the four row lists: row 0 holds the column titles, creature rows start at 1.
struct TGradeEditor {
    QStringList titulos;
    QList<int> ocultas;
    QVector<QStringList> linhas;  // linhas[0] == titulos
    int selecionada = -1;

    int Linhas() const { return int(linhas.size()); }
    QString Celula(int linha, int coluna) const;
    void DefineCelula(int linha, int coluna, const QString &texto);
    // The first creature row whose cell holds the text; -1 when none does.
    int LinhaCom(int coluna, const QString &texto) const;
    // Back to the title row alone.
    void Reinicia();
    // Row count, growing with empty rows or dropping the last ones; never below 1.
    void DefineLinhas(int n);
};

// A creature of a choice list: its row id and name.
struct TEscolhaCriatura {
    qint64 id = 0;
    QString nome;
};

// The rows the loader reads with a creature, each by column name.
struct TCriaturaLida {
    TRegistroCriatura monstro;
    TRegistroCriatura animal;
    QList<TRegistroCriatura> ataques, itens, pericias, talentos, especiais;
    TRegistroCriatura raca;  // empty without a race row
    QList<TRegistroCriatura> idiomas;
};

// What the editor reads. Names and texts never reach a statement but as bound values;
// ids only as whole numbers.
struct TLeituraEditor {
    // Rows of banco.tabela ("dados" or "comum") whose column `chave` is `id`, in id
    // order, with the columns asked. Throws std::runtime_error when the reading failed.
    std::function<QList<TRegistroCriatura>(const QString &banco, const QString &tabela, const QStringList &colunas,
                                           const QString &chave, qint64 id)>
        linhas;
    // The first rules-database row whose columns equal the values (pairs column, value).
    std::function<TRegistroCriatura(const QString &tabela, const QStringList &colunas,
                                    const QList<QPair<QString, QString>> &onde)>
        regra;
    // A column of the rules row with this id; empty when there is none.
    std::function<QString(const QString &tabela, const QString &coluna, qint64 id)> nome;
    // Every distinct non-empty value of a rules column, in order, for the long lists;
    // `filtro` names one of the fixed filters of LeituraDoBanco ("" for none).
    std::function<QStringList(const QString &tabela, const QString &coluna, const QString &filtro)> nomes;
    // The picture link of a creature (imagens.monstro); empty when there is none.
    std::function<QString(qint64 id)> imagem;
    // Every catalogue creature with ID > 0, and the user's own shared creatures, by name.
    std::function<QList<TEscolhaCriatura>()> catalogo;
    std::function<QList<TEscolhaCriatura>(qint64 usuario)> comuns;
};
// The rules database through Regras::Banco(), the shared schemas through the server.
TLeituraEditor LeituraDoBanco();

class TEditor;

// What the later work of the editor plugs in; unset until it lands.
struct TVizinhosEditorCriatura {
    // A field changed (by the user or by a load): the fields that follow from it.
    std::function<void(TEditor &editor, const QString &controle)> Derivados;
    // Saves the creature on show; the message to show.
    std::function<QString(TEditor &editor)> Salvar;
};
TVizinhosEditorCriatura &VizinhosEditorCriatura();

// Result of a load.
struct TCarga {
    bool ok = true;
    QString erro;  // why nothing was loaded; the form is as it was
};

class TEditor {
public:
    explicit TEditor(TLeituraEditor leitura);

    // Lists of fields. Control names as in the form ("CmbTIPO", "EdtMONSTRO", ...).
    QHash<QString, TEscolhaCampo> listas;
    QHash<QString, QString> textos;
    QString bipede;  // "RbA", "RbI", "RbB", "RbQ", "RbR" or "" for none
    bool chkClasse = false;
    bool chkMod = false;
    bool layAtqEsp = false;  // the special attack group is enabled

    TGradeEditor GridAtaques, GridTAL, GridESP, GridPRC;
    // The loaded creature's carried items (monstro_item: ID_ITEM, QTD, BONUS), every one kept
    // through a save; the armour item CmbItem shows stands for row itemCA (-1: none).
    QList<TRegistroCriatura> itens;
    int itemCA = -1;

    QString idEditado = QStringLiteral("0");
    QString idBase;
    QString idAtaqueSelecionado = QStringLiteral("0");
    QString tipoEspecial;
    TCriaturaLida lida;
    // The dados.tipo row of the chosen type and the dados.modelo row of the chosen template,
    // as the derived fields read them: the editor's own, never the bestiary pane's.
    TRegistroCriatura registroTipo, registroModelo;

    TEscolhaCampo CmbBasear, CmbReabrir;
    QList<TEscolhaCriatura> basear, reabrir;

    // The picture preview: the page and the web pictures it may show.
    QString paginaImagem;
    QList<QUrl> imagensPagina;

    // Field access. A list is set to the entry equal to the text, or to none; each change
    // runs the field's handler (the derived fields), as in the form.
    QString Texto(const QString &controle) const;
    void Define(const QString &controle, const QString &texto);
    void DefineIndice(const QString &controle, int indice);
    void DefineBipede(const QString &radio);

    // Fills the long lists from the rules database (once, at creation of the form).
    void CarregaListas();
    void FormShow();
    // Fills the two choice lists; usuario is the signed-in user's id.
    void TShowTimer(qint64 usuario);
    int IndiceBasear(const QString &nome) const;
    int IndiceReabrir(const QString &nome) const;
    TCarga CmbBasearChange(int indice);
    TCarga CmbReabrirChange(int indice);
    // Puts the loaded rows into the fields and lists.
    void Reabrir();
    // Whether Reabrir is putting a creature into the fields.
    bool Carregando() const { return m_carregando; }
    void BtnStAddClick();
    void BtnStClearClick();
    void EdtIMAGEMChange();

    // The lists.
    void CmbATAQUEChange();
    // The alert to show, empty when the row was added.
    QString BtnAddATQClick();
    void GridAtaquesCellClick(int linha);
    // Removes the highlighted attack row.
    void BtnDelATQClick();
    void BtnAddTalClick();
    void GridTALCellClick(int linha);
    void CmbESPChange();
    void BtnAddEspClick();
    void GridESPCellClick(int linha);
    void BtnAddPerClick();
    void GridPRCCellClick(int linha);
    static void RemoveSelectedRow(TGradeEditor &grade);

    const TLeituraEditor &Leitura() const { return m_leitura; }

    // The loaded creature's whole rows, read by the id in one go; throws on a failed read.
    TCriaturaLida Le(const QString &banco, qint64 id) const;

private:
    void ListasFixas();
    void ReiniciaGrades();
    void LimpaGrupoEspecial();
    void Derivado(const QString &controle);
    QString NomeRegra(const QString &tabela, const QString &coluna, const QString &id) const;
    QString IdRegra(const QString &tabela, const QString &coluna, const QString &valor) const;
    TCarga Carrega(const QString &banco, qint64 id);
    // Loads entry `indice` of "Reabir e Editar" (compartilhada) or of "Basear-se em".
    TCarga Escolhe(bool compartilhada, int indice);

    TLeituraEditor m_leitura;
    int m_mudando = 0;
    int m_linhaAtaque = -1;  // the attack row clicked last
    bool m_carregando = false;
};

// The six abilities in order, Força to Carisma: mode column, score column, field.
struct TAtributoEditor {
    const char *modo, *coluna, *campo;
};
extern const TAtributoEditor kAtributosEditor[6];

// The size list, smallest first ("Minúsculo" to "Colossal+").
const QStringList &Tamanhos();
// The whole numbers de to ate as list entries.
QStringList Numeros(qint64 de, qint64 ate);

// A whole number above 0 from a text; nothing for anything else.
std::optional<qint64> IdInteiro(const QString &texto);
// The picture link as a web address the preview may show: http or https with a host.
bool ImagemWeb(const QString &link);

}
