#include "IniStore.h"

bool IniStore::vemDe(const QString &tabela, const QString &coluna, qint64 id) const
{
    return m_estado == Estado::Carregado && m_tabela == tabela && m_coluna == coluna && m_id == id;
}

void IniStore::carrega(const QString &tabela, const QString &coluna, qint64 id, const QString &text,
                       const QString &stored)
{
    doc.setText(text);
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
    m_estado = Estado::Carregado;
    m_tabela = tabela;
    m_coluna = coluna;
    m_id = id;
}

void IniStore::falhou()
{
    doc.clear();
    m_base.clear();
    m_estado = Estado::NaoCarregado;
    m_tabela.clear();
    m_coluna.clear();
    m_id = 0;
}

void IniStore::limpa()
{
    doc.clear();
    m_base.clear();
    m_estado = Estado::Novo;
    m_tabela.clear();
    m_coluna.clear();
    m_id = 0;
}
