/*
 * Keeps a working document together with the operations that lead to it from the stored one. Each
 * write changes doc at once and records an operation; alteracoes later replays the live ones on
 * m_base to check that they explain doc. Loading, saving, failing and clearing all drop the
 * record. The hashes hold positions in m_ops, so an operation is marked dead rather than removed.
 */
#include "IniStore.h"

#include <algorithm>

bool IniStore::vemDe(const QString &tabela, const QString &coluna, qint64 id) const
{
    return m_estado == Estado::Carregado && m_tabela == tabela && m_coluna == coluna && m_id == id;
}

// When text and stored differ, no operation is recorded for the difference; alteracoes finds it by
// comparing. With stored empty, each key of text is sent as a "G". The address test spares
// comparing a text with itself.
void IniStore::carrega(const QString &tabela, const QString &coluna, qint64 id, const QString &text,
                       const QString &stored)
{
    doc.setText(text);
    esquece();
    if (&text == &stored || text == stored)
        m_base = doc;
    else
        m_base.setText(stored);
    m_estado = Estado::Carregado;
    m_tabela = tabela;
    m_coluna = coluna;
    m_id = id;
}

// written may hold more than this copy sent, so it replaces doc as well as the base. The
// operations are dropped, or the next save would send them again.
void IniStore::salvo(const QString &tabela, const QString &coluna, qint64 id, const IniDocument &written)
{
    doc = written;
    m_base = written;
    esquece();
    m_estado = Estado::Carregado;
    m_tabela = tabela;
    m_coluna = coluna;
    m_id = id;
}

// Differs from limpa only in the state left behind. In both, vemDe answers false for any row.
void IniStore::falhou()
{
    doc.clear();
    m_base.clear();
    esquece();
    m_estado = Estado::NaoCarregado;
    m_tabela.clear();
    m_coluna.clear();
    m_id = 0;
}

void IniStore::limpa()
{
    doc.clear();
    m_base.clear();
    esquece();
    m_estado = Estado::Novo;
    m_tabela.clear();
    m_coluna.clear();
    m_id = 0;
}

namespace {

// The line break keeps pairs apart: "a" with "bc" and "ab" with "c" would otherwise share one key.
// Names parsed by setText cannot contain it.
QString chaveDe(const QString &secao, const QString &chave)
{
    return IniDocument::fold(secao) + QLatin1Char('\n') + IniDocument::fold(chave);
}

}

// All four go together, since a position left in a hash would point into the emptied list.
void IniStore::esquece()
{
    m_ops.clear();
    m_ultimaChave.clear();
    m_ultimoApaga.clear();
    m_porSecao.clear();
}

// The operation that last decided the key's value: a write or delete of it, or the erase
// of its section; -1 when none.
qsizetype IniStore::ultima(const QString &secao, const QString &chave) const
{
    // The higher position is the later operation. A key written at 3 in a section erased at 5
    // gives 5; written again at 6, it gives 6.
    return std::max(m_ultimaChave.value(chaveDe(secao, chave), -1), m_ultimoApaga.value(IniDocument::fold(secao), -1));
}

// List operations and deletes count as the key's last touch too; only an erase is filed by
// section.
void IniStore::acrescenta(const IniOperacao &o)
{
    const qsizetype i = m_ops.size();
    m_ops.append({o, true});
    const QString s = IniDocument::fold(o.secao);
    m_porSecao[s].append(i);
    if (o.op == QLatin1String("E"))
        m_ultimoApaga.insert(s, i);
    else
        m_ultimaChave.insert(chaveDe(o.secao, o.chave), i);
}

// After a delete, an erase or a list operation a new "G" goes to the end: changing an older one in
// place would let the later operation undo it on replay.
void IniStore::grava(const QString &secao, const QString &chave, const QString &valor)
{
    doc.setValue(secao, chave, valor);
    const qsizetype i = ultima(secao, chave);
    // Nothing touched the key since its last write: that write takes the new value.
    if (i >= 0 && m_ops[i].o.op == QLatin1String("G"))
        m_ops[i].o.valor = valor;
    else
        acrescenta({QStringLiteral("G"), secao, chave, valor});
}

// The "D" is recorded even when it cancels a "G", because the stored document may hold the key
// from before.
void IniStore::apaga(const QString &secao, const QString &chave)
{
    doc.deleteKey(secao, chave);
    const qsizetype i = ultima(secao, chave);
    if (i >= 0 && (m_ops[i].o.op == QLatin1String("D") || m_ops[i].o.op == QLatin1String("E")))
        return; // already deleted or erased
    if (i >= 0 && m_ops[i].o.op == QLatin1String("G"))
        m_ops[i].viva = false;
    acrescenta({QStringLiteral("D"), secao, chave, QString()});
}

// Recorded even when doc already lists the item.
void IniStore::insereLista(const QString &secao, const QString &chave, const QString &item)
{
    const IniOperacao o{QStringLiteral("LI"), secao, chave, item};
    doc.apply(o);
    acrescenta(o);
}

void IniStore::removeLista(const QString &secao, const QString &chave, const QString &item)
{
    const IniOperacao o{QStringLiteral("LR"), secao, chave, item};
    doc.apply(o);
    acrescenta(o);
}

// Kills the section's earlier operations, an older "E" included, so "E", "G", "E" sends a single
// "E". m_ultimaChave keeps its old positions; ultima passes over them because the new "E" stands
// higher.
void IniStore::apagaSecao(const QString &secao)
{
    doc.eraseSection(secao);
    const QString s = IniDocument::fold(secao);
    for (qsizetype i : m_porSecao.value(s))
        m_ops[i].viva = false;
    m_porSecao.remove(s);
    acrescenta({QStringLiteral("E"), secao, QString(), QString()});
}

// With x=1 in the base and x=2 put straight into doc, the replay gives x=1, the texts differ and a
// "G" for x=2 is added after the recorded operations.
QList<IniOperacao> IniStore::alteracoes() const
{
    QList<IniOperacao> ops;
    for (const Op &o : m_ops)
        if (o.viva)
            ops.append(o.o);
    IniDocument esperado = m_base;
    for (const IniOperacao &o : ops)
        esperado.apply(o);
    if (esperado.text() == doc.text())
        return ops;
    // Someone wrote the document directly: send what differs from what the operations give.
    for (const IniDocument::Section &s : esperado.sections()) {
        // The erase covers the section's keys, so they need no "D" of their own.
        const IniDocument::Section *agora = doc.section(s.name);
        if (!agora) {
            ops.append({QStringLiteral("E"), s.name, QString(), QString()});
            continue;
        }
        for (const IniDocument::Entry &e : s.entries)
            if (agora->find(e.key) < 0)
                ops.append({QStringLiteral("D"), s.name, e.key, QString()});
    }
    for (const IniDocument::Section &s : doc.sections()) {
        const IniDocument::Section *antes = esperado.section(s.name);
        for (const IniDocument::Entry &e : s.entries) {
            const qsizetype i = antes ? antes->find(e.key) : -1;
            if (i < 0 || antes->entries[i].value != e.value)
                ops.append({QStringLiteral("G"), s.name, e.key, e.value});
        }
    }
    return ops;
}
