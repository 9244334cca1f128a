#pragma once
// One row of a character's ledger (campanha.itens) and the rules every reader and
// writer of it shares: origin, consumption and money kinds, the derived views (money
// balance, held items), the stored form of CUSTOM, and one builder per kind of row.
// Writers build rows here and save them with Grava, never with composed value lists.
//
//   TLinhaItem l = LinhaItem::DinheiroDigitado(idPer, idCmp, "Outras (Entradas)", 2, 50, "achado");
//   LinhaItem::Grava(l);   // insert; l.Id() is then the new row's id

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

// Origin codes (ORIGEM).
namespace Origem {
inline const QString Adquirido = QStringLiteral("A");
inline const QString Compra = QStringLiteral("C");
inline const QString Dinheiro = QStringLiteral("D");
inline const QString Perdido = QStringLiteral("P");
inline const QString Recuperado = QStringLiteral("R");
inline const QString Transferido = QStringLiteral("T");
inline const QString Vendido = QStringLiteral("V");
inline const QString VendaGrupo = QStringLiteral("E");
inline const QString NaoIdentificado = QStringLiteral("I");        // usable
inline const QString NaoIdentificadoInutil = QStringLiteral("X");  // not usable
}

// Consumption kinds (CONSUMO), copied from the catalogue.
namespace Consumo {
inline constexpr int Unico = 1;
inline constexpr int CargasFinitas = 2;
inline constexpr int CargasDiarias = 3;
inline constexpr int CargasPeriodo = 4;
inline constexpr int Fracionado = 5;  // what is left lives in CARGAS; weighs in proportion
}

// Catalogue ids of the money kinds the system writes itself.
namespace TipoDinheiro {
inline constexpr int RecursosIniciais = 1;
inline constexpr int Ganhos = 2;
inline constexpr int SaidaMestre = 3;
inline constexpr int EmprestadoPara = 4;
inline constexpr int RecebidoDe = 5;
inline constexpr int PagamentoPara = 7;
inline constexpr int DadoPara = 8;
inline constexpr int EntradaMestre = 10;
inline constexpr int CompraDo = 11;
inline constexpr int GanhoDe = 12;
inline constexpr int EmprestadoDe = 13;
inline constexpr int PegoMestre = 14;
inline constexpr int Melhoria = 15;
inline constexpr int Conserto = 1908;
inline constexpr int Ferreiro = 2026;
inline constexpr int CustoEscrever = 3472;
}

// The columns of campanha.itens, in the order of their names in ColunaNome.
enum class ColItem {
    ID, ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, ORIGEM, PERCENTUAL, VALOR, CARGA, FLUTUA, SOMA, CARGAS,
    NOTA, CUSTOM, CONSUMO, CLASSIFICACAO, IDENTIFICAR, QUEBRAR, PV, ID_PER_TRANS, ID_PER_REC, ID_PER_MST,
};
inline constexpr int ColunasItem = 24;

class TLinhaItem {
public:
    static QString Nome(ColItem c);
    // The column of a name ("ID_ITEM"), case ignored; false when none.
    static bool Coluna(const QString &nome, ColItem &c);

    const QString &operator[](ColItem c) const { return m_v[static_cast<int>(c)]; }
    TLinhaItem &Set(ColItem c, const QString &valor);
    TLinhaItem &Set(ColItem c, qint64 valor) { return Set(c, QString::number(valor)); }

    const QString &Id() const { return (*this)[ColItem::ID]; }
    // CUSTOM as readers use it: the stored ";" turned back into ",".
    QString Custom() const;
    // ATUAL above 0: read as a number, or by its digits when it is no number.
    bool Possuido() const;
    // ATUAL read as a number (0 when unreadable).
    double Atual() const;
    // VALOR read as a number (0 when empty or unreadable).
    double Valor() const;
    bool EhDinheiro() const { return (*this)[ColItem::ORIGEM] == Origem::Dinheiro; }

    // A row from record text of the server (the columns it holds); CUSTOM is kept as stored.
    static TLinhaItem DeRegistro(QStringView registro);

    // The names and stored values of every non-empty column but ID, in column order;
    // CUSTOM in its stored form.
    QStringList Colunas() const;
    QStringList Valores() const;

private:
    std::array<QString, ColunasItem> m_v;
};

namespace LinhaItem {

// CUSTOM's stored convention: "," is kept as ";" and turned back when read.
QString CustomGravado(const QString &custom);
QString CustomLido(const QString &gravado);

// Direction of a money entry typed by kind name: "E" exactly when it holds "(Entrada".
QString Direcao(const QString &nomeTipo);

// Derived views, over the rows of one character in ascending ID.
QVector<TLinhaItem> Inventario(const QVector<TLinhaItem> &linhas); // ATUAL > 0 and not lost
QVector<TLinhaItem> VisaoDinheiro(const QVector<TLinhaItem> &linhas);
double Saldo(const QVector<TLinhaItem> &linhas);
// The sorted comma list of the catalogue ids of every non-money row still held.
QString ItensPossuidos(const QVector<TLinhaItem> &linhas);

// --- builders, one per kind of row; amounts are gold pieces --------------------------

// Starting money of a new character (equipment page).
TLinhaItem RecursosIniciais(qint64 idPer, qint64 idCmp, double valor);
// Starting money at character creation (the level's wealth, a whole number).
TLinhaItem RecursosCriacao(qint64 idPer, qint64 idCmp, qint64 valor);
// A starting package item or a class kit item at creation; the catalogue's values.
struct TItemCatalogo {
    qint64 id = 0;
    QString nome, valor, beneficios, consumo, classificacao, cargas, quebra, pv;
};
TLinhaItem ItemPacote(qint64 idPer, qint64 idCmp, const TItemCatalogo &item, const QString &qtde);
// Equipment chosen in a creation form: name with " Obra Prima" or " +n" already applied.
TLinhaItem ItemCriacao(qint64 idPer, qint64 idCmp, const TItemCatalogo &item, const QString &nome,
                       const QString &qtde, double valor, const QString &custom);
// A purchase ("C") or acquisition ("A") on the equipment page.
TLinhaItem CompraPagina(qint64 idPer, qint64 idCmp, const QString &origem, qint64 idItem, const QString &nome,
                        const QString &qtde, int percentual, double valor, bool carga, bool flutua,
                        const QString &cargas, const QString &nota, const QString &custom);
// A money entry typed on the equipment page, direction from the kind's name.
TLinhaItem DinheiroDigitado(qint64 idPer, qint64 idCmp, const QString &nomeTipo, qint64 idTipo, double valor,
                            const QString &nota);
// A shop purchase.
TLinhaItem CompraLoja(qint64 idPer, qint64 idCmp, const TItemCatalogo &item, const QString &qtde, int percentual,
                      double valor, const QString &cargas);
// Spoils handed out after a combat: origem "A", "I" or "X"; verdadeiro is the true name.
TLinhaItem Espolio(qint64 idPer, qint64 idCmp, const QString &origem, const TItemCatalogo &item,
                   const QString &nomeMostrado, const QString &qtde, double valor, const QString &custom);
// Spoils money after a combat (only written when above 0).
TLinhaItem EspolioDinheiro(qint64 idPer, qint64 idCmp, double valor);
// Custom spoils waiting to be handed out (no character).
TLinhaItem EspolioPendente(qint64 idCmp, const TItemCatalogo &item);
// The master's own list (idPer 0) or an addition to a character.
TLinhaItem ListaMestre(qint64 idPer, qint64 idCmp, const TItemCatalogo &item, bool flutua);
// The master's money send: kind 2 or 10 enters, 3 or 11 leaves.
TLinhaItem DinheiroMestre(qint64 idPer, qint64 idCmp, qint64 idTipo, const QString &nomeTipo, double valor);
// The balance row of a bought item the master took.
TLinhaItem PegoMestre(qint64 idPer, qint64 idCmp, const QString &nomeItem, double valor);
// Money between characters: the giver's row (kind 4, 7 or 8) and the receiver's (13, 5 or 12).
TLinhaItem DinheiroDado(qint64 idPer, qint64 idCmp, qint64 idTipo, const QString &nomeRecebedor, double valor,
                        qint64 idRecebedor);
TLinhaItem DinheiroRecebido(qint64 idPer, qint64 idCmp, qint64 idTipo, const QString &nomeDoador, double valor,
                            qint64 idDoador);
// The receiver's copy of an item given, lent, returned or handed over.
TLinhaItem ItemRecebido(const TLinhaItem &doDoador, qint64 idPer, qint64 idCmp, const QString &qtde, qint64 idDoador);
// The price difference of improving an item already held.
TLinhaItem Melhoria(qint64 idPer, qint64 idCmp, double valor);
// The cost of writing a spell of circle n into a spellbook, 100 gp a page: one a circle,
// one for a cantrip (the name's first 81 characters).
TLinhaItem CustoEscrever(qint64 idPer, qint64 idCmp, const QString &magia, int circulo);
// A repair service: kind 1908 (a spell) or 2026 (a smith).
TLinhaItem Conserto(qint64 idPer, qint64 idCmp, qint64 idTipo, const QString &nome, double valor);

// Saves the row through Uteis::ServerSave with a list of values, so texts keep their
// commas and quotes: an insert when its ID is empty or "0" (the new id is then set on
// the row), else an update of the columns it holds. The new or updated id; a refusal
// is thrown by the facade.
int Grava(TLinhaItem &linha);

}
