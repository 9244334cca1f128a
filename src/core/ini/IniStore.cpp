#include "IniStore.h"

bool IniStore::vemDe(const QString &tabela, const QString &coluna, qint64 id) const
{
    return m_estado == Estado::Carregado && m_tabela == tabela && m_coluna == coluna && m_id == id;
}

void IniStore::carrega(const QString &tabela, const QString &coluna, qint64 id, const QString &text,
                       const QString &stored)
{
    doc.setText(text);
    m_ops.clear();
    if (&text == &stored || text == stored)
        m_base = doc;
    else
        m_base.setText(stored);
    m_estado = Estado::Carregado;
    m_tabela = tabela;
    m_coluna = coluna;
    m_id = id;
}

void IniStore::salvo(const QString &tabela, const QString &coluna, qint64 id, const IniDocument &written)
{
    doc = written;
    m_base = written;
    m_ops.clear();
    m_estado = Estado::Carregado;
    m_tabela = tabela;
    m_coluna = coluna;
    m_id = id;
}

void IniStore::falhou()
{
    doc.clear();
    m_base.clear();
    m_ops.clear();
    m_estado = Estado::NaoCarregado;
    m_tabela.clear();
    m_coluna.clear();
    m_id = 0;
}

void IniStore::limpa()
{
    doc.clear();
    m_base.clear();
    m_ops.clear();
    m_estado = Estado::Novo;
    m_tabela.clear();
    m_coluna.clear();
    m_id = 0;
}

namespace {

bool mesmo(const QString &a, const QString &b)
{
    return IniDocument::fold(a) == IniDocument::fold(b);
}

// The last operation that decides the key's value: a write or delete of it, or the erase
// of its section; -1 when none.
qsizetype ultima(const QList<IniOperacao> &ops, const QString &secao, const QString &chave)
{
    for (qsizetype i = ops.size() - 1; i >= 0; --i) {
        const IniOperacao &o = ops[i];
        if (!mesmo(o.secao, secao))
            continue;
        if (o.op == QLatin1String("E") || mesmo(o.chave, chave))
            return i;
    }
    return -1;
}

}

void IniStore::grava(const QString &secao, const QString &chave, const QString &valor)
{
    doc.setValue(secao, chave, valor);
    const qsizetype i = ultima(m_ops, secao, chave);
    // Nothing touched the key since its last write: that write takes the new value.
    if (i >= 0 && m_ops[i].op == QLatin1String("G"))
        m_ops[i].valor = valor;
    else
        m_ops.append({QStringLiteral("G"), secao, chave, valor});
}

void IniStore::apaga(const QString &secao, const QString &chave)
{
    doc.deleteKey(secao, chave);
    const qsizetype i = ultima(m_ops, secao, chave);
    if (i >= 0 && m_ops[i].op != QLatin1String("G"))
        return; // already deleted or erased
    if (i >= 0)
        m_ops.removeAt(i);
    m_ops.append({QStringLiteral("D"), secao, chave, QString()});
}

void IniStore::apagaSecao(const QString &secao)
{
    doc.eraseSection(secao);
    m_ops.removeIf([&](const IniOperacao &o) { return mesmo(o.secao, secao); });
    m_ops.append({QStringLiteral("E"), secao, QString(), QString()});
}

QList<IniOperacao> IniStore::alteracoes() const
{
    QList<IniOperacao> ops = m_ops;
    IniDocument esperado = m_base;
    for (const IniOperacao &o : ops)
        esperado.apply(o);
    if (esperado.text() == doc.text())
        return ops;
    // Someone wrote the document directly: send what differs from what the operations give.
    for (const IniDocument::Section &s : esperado.sections()) {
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
