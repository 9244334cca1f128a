// The INI documents kept in server columns (campaign settings, combat, master's notes,
// tabletop, character sheet, place): a client sends the changes its store made since it
// loaded, and the server replays them on the document as stored, in one write
// transaction, so two copies saving one document lose nothing of each other's.
#include "Concessoes.h"
#include "EnderecosDocumentos.h"
#include "Lojas.h"
#include "Registro.h"

#include <IniDocument.h>
#include <VisaoJogador.h>

#include <QString>

#include <algorithm>
#include <cctype>

namespace srv {

namespace {

struct Documento {
    const char *nome;
    const char *tabela;
    const char *coluna;
};

const Documento kDocumentos[] = {
    {"CONFIGS", "campanha.campanha", "CONFIGS"}, {"INICIATIVAS", "campanha.campanha", "INICIATIVAS"},
    {"MESTRE", "campanha.campanha", "MESTRE"},   {"VTT", "campanha.campanha", "VTT"},
    {"FICHA", "campanha.personagem", "FICHA"},   {"LOCAL", "campanha.local", "CONFIG"},
};

// What the caller may change in a document.
enum class Direito {
    Nenhum,
    Tudo,          // every key, and the whole text
    ChavesProprias // CONFIGS: only his own characters' keys of the experience sections;
                   // INICIATIVAS: only his own characters' combat summary, token and allies;
                   // VTT: only his own characters' uncovered fog
};

std::string upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

bool masterOf(Connection &conn, int64_t user, const Value &campanha)
{
    if (isNull(campanha))
        return false;
    const auto m = conn.scalar("SELECT ID_USU FROM campanha.campanha WHERE ID = ?", {campanha});
    return m && !isNull(*m) && valueInt(*m) == user;
}

struct Alvo {
    std::string texto;
    Direito direito = Direito::Nenhum;
    std::vector<std::string> proprias; // the ids of the caller's characters in the campaign
    bool textoInteiro = true;           // may replace the whole text ("S")
    bool loja = false;                  // a shop's document: its stock within the bounds
};

Alvo avalia(Connection &conn, const Documento &d, int64_t id, const Caller &quem)
{
    Alvo a;
    const Value k(id), u(quem.userId);
    const std::string doc = d.nome;
    if (doc == "FICHA") {
        std::optional<Value> texto, dono, cmp;
        conn.query("SELECT FICHA, ID_USU, ID_CMP FROM campanha.personagem WHERE ID = ?", {k}, [&](const Row &r) {
            texto = r[0];
            dono = r[1];
            cmp = r[2];
            return false;
        });
        if (!texto)
            throw MethodError(404, "Personagem não encontrado.");
        a.texto = valueText(*texto);
        if ((!isNull(*dono) && valueInt(*dono) == quem.userId) || masterOf(conn, quem.userId, *cmp) ||
            quem.acesso >= 5 || concessaoViva(conn, id, quem.userId))
            a.direito = Direito::Tudo;
        return a;
    }
    if (doc == "LOCAL") {
        std::optional<Value> texto, dono, cmp, tipo, comum;
        conn.query("SELECT CONFIG, ID_USU, ID_CMP, TIPO, COMUM FROM campanha.local WHERE ID = ?", {k},
                   [&](const Row &r) {
                       texto = r[0];
                       dono = r[1];
                       cmp = r[2];
                       tipo = r[3];
                       comum = r[4];
                       return false;
                   });
        if (!texto)
            throw MethodError(404, "Local não encontrado.");
        a.texto = valueText(*texto);
        const bool criador = !isNull(*dono) && valueInt(*dono) == quem.userId;
        // Worlds and cities are shared by their sharing mode; shops stay their creator's
        // and their campaign master's. Only the creator replaces the whole text.
        const std::string t = valueText(*tipo);
        const int64_t c = isNull(*comum) ? 0 : valueInt(*comum);
        const bool compartilhado = (t == "Mundo" || t == "Cidade") && (c == 3 || (c == 2 && quem.acesso > 3));
        const bool mestre = masterOf(conn, quem.userId, *cmp);
        a.loja = t != "Mundo" && t != "Cidade";
        // A shop's stock is its campaign master's alone.
        if (a.loja ? mestre : criador || mestre || compartilhado)
            a.direito = Direito::Tudo;
        a.textoInteiro = a.loja ? mestre : criador;
        return a;
    }
    std::optional<Value> texto, mestre;
    conn.query("SELECT " + std::string(d.coluna) + ", ID_USU FROM campanha.campanha WHERE ID = ?", {k},
               [&](const Row &r) {
                   texto = r[0];
                   mestre = r[1];
                   return false;
               });
    if (!texto)
        throw MethodError(404, "Campanha não encontrada.");
    a.texto = valueText(*texto);
    if (!isNull(*mestre) && valueInt(*mestre) == quem.userId) {
        a.direito = Direito::Tudo;
    } else if (doc == "CONFIGS" || doc == "INICIATIVAS" || doc == "VTT") {
        conn.query("SELECT ID FROM campanha.personagem WHERE ID_CMP = ? AND ID_USU = ? AND TP = 'PDJ'", {k, u},
                   [&](const Row &r) {
                       a.proprias.push_back(std::to_string(valueInt(r[0])));
                       return true;
                   });
        if (!a.proprias.empty())
            a.direito = Direito::ChavesProprias;
    }
    return a;
}

// One line of INI text each: a name or value that breaks a line, or a section name that
// closes its bracket, would write keys the caller was not allowed to change.
bool umaLinha(const std::string &s)
{
    return s.find('\r') == std::string::npos && s.find('\n') == std::string::npos;
}

IniOperacao operacao(const std::vector<std::string> &l, size_t i)
{
    IniOperacao o{QString::fromStdString(upper(l[i])), QString::fromStdString(l[i + 1]),
                  QString::fromStdString(l[i + 2]), QString::fromStdString(l[i + 3])};
    const bool lista = o.op == "LI" || o.op == "LR";
    const bool conhecida = o.op == "G" || o.op == "D" || o.op == "E" || o.op == "S" || lista;
    if (!conhecida)
        throw MethodError(400, "Alteração inválida: " + l[i] + ".");
    // One item of a comma list: a comma would add or remove items the caller did not name.
    if (lista && (IniDocument::trimControls(o.valor).isEmpty() || o.valor.contains(',')))
        throw MethodError(400, "Item inválido na alteração do documento.");
    if (o.op != "S") {
        const QString s = IniDocument::trimControls(o.secao), k = IniDocument::trimControls(o.chave);
        if (s.isEmpty() || s != o.secao || o.secao.contains(']') || !umaLinha(l[i + 1]) || !umaLinha(l[i + 3]))
            throw MethodError(400, "Seção inválida na alteração do documento.");
        if (o.op != "E" && (k.isEmpty() || k != o.chave || o.chave.contains('=') || !umaLinha(l[i + 2])))
            throw MethodError(400, "Chave inválida na alteração do documento.");
    }
    return o;
}

bool chavePropria(const std::string &doc, const IniOperacao &o, const std::vector<std::string> &proprias)
{
    const QString s = IniDocument::fold(o.secao);
    const QString k = IniDocument::fold(o.chave);
    // An ally key names its owner last: "Cmp_520_12" is character 12's.
    auto doAliado = [&](const QString &chave) {
        return std::any_of(proprias.begin(), proprias.end(), [&](const std::string &id) {
            const QString fim = QLatin1Char('_') + QString::fromStdString(id);
            return chave.size() > fim.size() && chave.endsWith(fim);
        });
    };
    // His own allies: their summaries and their items of the list "Aliados".
    if (doc == "INICIATIVAS" && s == "aliados") {
        if (o.op == "LI" || o.op == "LR")
            return k == "aliados" && doAliado(o.valor.trimmed());
        return (o.op == "G" || o.op == "D") && k != "aliados" && doAliado(o.chave);
    }
    if (o.op != "G" && o.op != "D")
        return false;
    auto propria = [&](const QString &prefixo) {
        return std::any_of(proprias.begin(), proprias.end(), [&](const std::string &id) {
            return k == IniDocument::fold(prefixo + QString::fromStdString(id));
        });
    };
    // A player's copy writes its character's combat summary and token after each
    // recalculation; the rest of the combat document is the master's.
    if (doc == "INICIATIVAS")
        return (s == "pdj" && propria(QStringLiteral("PDJ_"))) || (s == "token" && propria(QString()));
    // A player's board writes the fog his characters uncovered, one key per character and
    // scene slot; the rest of the scene document is the master's.
    if (doc == "VTT")
        return (s == "fopencena1" || s == "fopencena2" || s == "fopencena3") && propria(QString());
    if (s != "xps" && s != "xptotal" && s != "ajustenivel")
        return false;
    return propria(QString());
}

Reply alterar(Chamada &c)
{
    const std::string nome = upper(c.args.texto(0));
    const Documento *d = nullptr;
    for (const Documento &x : kDocumentos)
        if (nome == x.nome)
            d = &x;
    if (!d)
        throw MethodError(400, "Documento inválido: " + c.args.texto(0) + ".");
    const auto id = parseId(c.args.texto(1));
    if (!id || *id <= 0)
        throw MethodError(400, "Registro inválido.");
    const std::vector<std::string> lista = c.args.lista(2);
    if (lista.size() % 4 != 0)
        throw MethodError(400, "Alterações inválidas: quatro valores por alteração.");
    std::vector<IniOperacao> ops;
    for (size_t i = 0; i < lista.size(); i += 4)
        ops.push_back(operacao(lista, i));

    const Caller &quem = c.quem();
    std::string resposta;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const Alvo a = avalia(*conn, *d, *id, quem);
        // All or nothing: one change the caller may not make refuses the whole list.
        if (a.direito == Direito::Nenhum)
            throw MethodError(403, "Sem permissão para alterar este documento.");
        if (!a.textoInteiro)
            for (const IniOperacao &o : ops)
                if (o.op == "S")
                    throw MethodError(403, "Somente o criador substitui o documento inteiro.");
        if (a.direito == Direito::ChavesProprias)
            for (const IniOperacao &o : ops)
                if (!chavePropria(d->nome, o, a.proprias))
                    throw MethodError(403, "Sem permissão para alterar " + o.secao.toStdString() +
                                               (o.chave.isEmpty() ? "" : " " + o.chave.toStdString()) + ".");
        IniDocument doc;
        doc.setText(QString::fromStdString(a.texto));
        // The hidden shops live in their table too: only OcultarComercios changes their
        // key, so the two never drift. A whole text keeps the stored key; a change of it
        // refuses the list.
        const bool configs = std::string(d->nome) == "CONFIGS";
        const QString secao = QStringLiteral("Comercios"), chave = QStringLiteral("Proibidos");
        for (const IniOperacao &o : ops) {
            const bool tinha = doc.hasKey(secao, chave);
            const QString antes = doc.value(secao, chave);
            doc.apply(o);
            if (!configs || (doc.hasKey(secao, chave) == tinha && doc.value(secao, chave) == antes))
                continue;
            if (o.op != QLatin1String("S"))
                throw MethodError(403, "Os comércios ocultos mudam somente pela lista de comércios do mestre.");
            if (tinha)
                doc.setValue(secao, chave, antes);
            else
                doc.deleteKey(secao, chave);
        }
        // Other copies fetch the addresses some keys hold.
        {
            IniDocument guardado;
            guardado.setText(QString::fromStdString(a.texto));
            if (const std::string onde = EnderecoRecusado(d->nome, guardado, doc, c.srv.settings.localAddresses);
                !onde.empty())
                throw MethodError(400, MensagemEndereco(onde));
        }
        if (a.loja)
            if (const QString recusa = lojas::RecusaEstoque(doc); !recusa.isEmpty())
                throw MethodError(400, recusa.toStdString());
        resposta = doc.text().toStdString();
        if (resposta != a.texto)
            conn->exec("UPDATE " + std::string(d->tabela) + " SET " + d->coluna + " = ? WHERE ID = ?",
                       {Value(resposta), Value(*id)});
        // The answer is the document as stored; a player reads the scenes as the read rule
        // of the column shows them to him.
        if (std::string(d->nome) == "VTT" && a.direito != Direito::Tudo)
            resposta = Cena::DocumentoDoJogador(QString::fromStdString(resposta)).toStdString();
    });
    return ok(resposta);
}

}

void registrarDocumentos(Registro &r)
{
    const Param T = Param::Texto, L = Param::Lista;
    r.add({"AlterarDocumento", Acesso::Sessao, {T, T, L}, {}, false, alterar});
}

}
